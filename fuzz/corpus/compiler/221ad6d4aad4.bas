#CHIP 16F84, 4
 movf A,W
 subwf B,W
 btfsc STATUS, C
