 retlw 61	;=
; X = 1
X = 1
