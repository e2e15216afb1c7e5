#CHIP 16F84, 4
FSR = 101+J
 bcf STATUS, IRP
SysArrayTemp2 = INDF
FSR = 101+K
 bcf STATUS, IRP
SysArrayTemp3 = INDF
SysArrayTemp1 = SysArrayTemp2 + SysArrayTemp3
 bcf STATUS, IRP
FSR = 101+I
INDF = SysArrayTemp1
