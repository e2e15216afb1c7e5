#CHIP 16F84, 4
FSR = SysPHandler+2
 bcf STATUS, IRP
 btfsc SysPHandler_H,0
 bsf STATUS, IRP
SysArrayTemp1 = INDF
X = SysArrayTemp1
