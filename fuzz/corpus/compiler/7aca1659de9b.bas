SysArrayTemp1 = X
 bsf STATUS, IRP
FSR = 16+0
INDF = SysArrayTemp1
