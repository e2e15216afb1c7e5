#CHIP 16F84, 4
FSR = 16+J
 bsf STATUS, IRP
SysArrayTemp1 = INDF
X = SysArrayTemp1
