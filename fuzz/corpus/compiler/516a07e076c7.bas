SYSTEMPARRAY()=%STRING1%
 movlw 80
 movwf SysTHandler
 bcf SysTHandler_H,0
 call SHOWTEXT 
