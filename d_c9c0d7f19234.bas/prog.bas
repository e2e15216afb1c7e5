#CHIP 16F84, 4
 movlw 32
 movwf SysBUFHandler
 bcf SysBUFHandler_H,0
N = 10
 call FILL 
