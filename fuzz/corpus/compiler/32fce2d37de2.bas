 movf A,W
 subwf B,W
 btfsc STATUS, C
