#CHIP 16F84, 4
SysArrayTemp1 = X
 bsf STATUS, IRP
FSR = 16+0
INDF = SysArrayTemp1
