 bcf STATUS, IRP
FSR = 101+1
INDF = SysArrayTemp1
