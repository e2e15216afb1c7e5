SysArrayTemp1 = 5
 bcf STATUS, IRP
FSR = 101+I
INDF = SysArrayTemp1
