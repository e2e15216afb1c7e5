 movlw 44
 movwf SysBUFHandler
 bsf SysBUFHandler_H,0
N = 3
 call FILL 
