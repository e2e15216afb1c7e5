#CHIP 16F84, 4
 retlw 61	;=
; X = 1
X = 1
