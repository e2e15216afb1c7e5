 movlw 82
 movwf SysBUFHandler
 bcf SysBUFHandler_H,0
N = 4
 call FILL 
SYSTEMPARRAY()=%STRING1%
 movlw 91
 movwf SysTHandler
 bcf SysTHandler_H,0
 call SHOWTEXT 
BASPROGRAMEND
FILL
SysArrayTemp1 = 0
FSR = SysBUFHandler+N
 bcf STATUS, IRP
 btfsc SysBUFHandler_H,0
 bsf STATUS, IRP
INDF = SysArrayTemp1
 return
SHOWTEXT
FSR = SysTHandler+0
 bcf STATUS, IRP
 btfsc SysTHandler_H,0
 bsf STATUS, IRP
SysArrayTemp1 = INDF
X = SysArrayTemp1
 return
