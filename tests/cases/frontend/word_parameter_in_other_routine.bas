' An instruction line of one SUB may name the word parameter of another (here its low
' byte, in a helper called by the SUB that takes it): the parameter stays a word.
'@expect LOWBYTE = 210
'@expect word KEPT = 1234
#chip 16F628A, 4
DIM KEPT AS WORD
TAKEWORD 1234
END

SUB TAKEWORD(#NR TAKEN AS WORD)
  COPYLOW
  KEPT = TAKEN
END SUB

SUB COPYLOW
  movf TAKEN,W
  movwf LOWBYTE
END SUB
