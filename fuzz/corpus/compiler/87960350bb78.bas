#CHIP 16F84, 4
 movlw 5
 subwf A,W
 btfss STATUS, Z
