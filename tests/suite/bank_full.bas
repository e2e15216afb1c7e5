' Bank 0 is filled by an array declared first, so that the compiler's own working
' variables (the calculation and comparison temporaries, the multiplication and
' division variables, the parameters of SUBs and functions, function results) lie in
' another bank than the program's variables: every access to any of them must select
' its bank, in the main program and in the library routines and subroutines alike.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect word VQ = 100
'@expect word VP = 30000
'@expect word VR = 1234
'@expect BQ = 25
'@expect BP = 200
'@expect BR = 3
'@expect LESS = 1
'@expect MORE = 1
'@expect SAME = 1
'@expect WLESS = 1
'@expect word DOUBLED = 2468
'@expect HALVED = 50
'@expect SHOWN = 9
'@expect word WSHOWN = 4660
'@expect ELEMENT = 77
'@expect word SUMMED = 4950
'@expect COUNTED = 10
'@cycles 400000
#chip 16F628A, 4
DIM BIG(90)
DIM TOTAL AS WORD
DIM VQ AS WORD
DIM VP AS WORD
DIM VR AS WORD
DIM DOUBLED AS WORD
DIM WSHOWN AS WORD
DIM SUMMED AS WORD
DIM TWICE AS WORD
DIM SMALL(12)
FUNCTION TWICE(TV AS WORD)
  TWICE = TV * 2
END FUNCTION
FUNCTION HALF(HV)
  HALF = HV / 2
END FUNCTION
SUB SHOWBYTE(SB)
  SHOWN = SB + 1
END SUB
SUB SHOWWORD(SW AS WORD)
  WSHOWN = SW
END SUB
BIG(0) = 1
BIG(89) = 77
TOTAL = 1000
VQ = TOTAL / 10
VP = TOTAL * 30
VR = TOTAL + 234
BA = 100
BQ = BA / 4
BP = BA * 2
BR = BA - 97
LESS = 0
MORE = 0
SAME = 0
WLESS = 0
IF BA < BP THEN LESS = 1
IF BP > BA + 50 THEN MORE = 1
IF BQ * 4 = BA THEN SAME = 1
IF VR < TOTAL * 2 THEN WLESS = 1
DOUBLED = TWICE(VR)
HALVED = HALF(BA)
SHOWBYTE 8
SHOWWORD 0x1234
ELEMENT = BIG(89)
SUMMED = 0
FOR I = 0 TO 99
  SUMMED = SUMMED + I
NEXT
COUNTED = 0
FOR K = 0 TO 11
  SMALL(K) = K * 3
NEXT
FOR K = 0 TO 11
  IF SMALL(K) > 5 THEN
    IF SMALL(K) < 36 THEN COUNTED = COUNTED + 1
  END IF
NEXT
