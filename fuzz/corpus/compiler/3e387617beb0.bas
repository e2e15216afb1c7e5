 movf B,W
 subwf A,W
 btfsc STATUS, C
