#CHIP 16F84, 4
FSR = 70+1
 bcf STATUS, IRP
SysArrayTemp1 = INDF
MAX = SysArrayTemp1
