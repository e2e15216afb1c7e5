#CHIP 16F84, 4
 movlw 5
 movwf COUNT
BASPROGRAMEND
 sleep
 goto $

