#CHIP 16F84, 4
FSR = 101+2
 bcf STATUS, IRP
SysArrayTemp1 = INDF
X = SysArrayTemp1
