 movlw 5
 movwf COUNT
BASPROGRAMEND
 sleep
 goto $

