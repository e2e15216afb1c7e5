 movf B,W
 subwf A,W
 movwf B
