 movlw 5
 subwf A,W
 btfss STATUS, Z
