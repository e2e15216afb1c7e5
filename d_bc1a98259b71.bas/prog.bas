#CHIP 16F84, 4
SysArrayTemp1 = 7
FSR = SysPHandler+K
 bcf STATUS, IRP
 btfsc SysPHandler_H,0
 bsf STATUS, IRP
INDF = SysArrayTemp1
