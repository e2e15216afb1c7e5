#CHIP 16F84, 4
SysDoLoop_S1
 movlw 10
 subwf A,W
 btfsc STATUS, C
 goto SysDoLoop_E1
A = A + 1
 goto SysDoLoop_S1
SysDoLoop_E1
