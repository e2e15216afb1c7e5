 movf B,W
 subwf A,W
 btfss STATUS, Z
