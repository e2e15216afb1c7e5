#CHIP 16F84, 4
 retlw 61	;=
; X = 1
 movlw 1
 movwf X
