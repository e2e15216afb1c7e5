#CHIP 16F84, 4
 movf B,W
 subwf A,W
 btfss STATUS, Z
