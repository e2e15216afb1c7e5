#CHIP 16F84, 4
FSR = 60+1
 bcf STATUS, IRP
SysArrayTemp1 = INDF
FSR = 101+SysArrayTemp1
 bcf STATUS, IRP
SysArrayTemp2 = INDF
X = SysArrayTemp2
