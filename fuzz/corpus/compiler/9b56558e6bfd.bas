FSR = 101+1
 bcf STATUS, IRP
SysArrayTemp1 = INDF
