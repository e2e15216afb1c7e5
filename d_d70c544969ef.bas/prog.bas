#CHIP 16F84, 4
FSR = 60+1
 bcf STATUS, IRP
SysArrayTemp1 = INDF
SysArrayTemp2 = 5
 bcf STATUS, IRP
FSR = 101+SysArrayTemp1
INDF = SysArrayTemp2
