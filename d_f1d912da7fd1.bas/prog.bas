FSR = 16+J
 bsf STATUS, IRP
SysArrayTemp1 = INDF
X = SysArrayTemp1
