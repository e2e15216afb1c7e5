#CHIP 16F84, 4
FSR = 0+3
 bcf STATUS, IRP
SysArrayTemp1 = INDF
X = SysArrayTemp1
