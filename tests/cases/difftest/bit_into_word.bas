' A bit operand alone is 0 or 1 also into a word: the high byte is cleared, whether
' the bit is read as it is or inverted, assigned, a word function's result or passed
' to a word parameter. A comparison into a word still fills both bytes (65535).
'@expect word W1 = 1
'@expect word W2 = 0
'@expect word W3 = 1
'@expect word W4 = 0
'@expect word W5 = 1
'@expect word W6 = 16384
'@expect word W7 = 65535
'@expect word GOT = 1
'@expect word FR = 1
'@expect word W8 = 1
#chip 16F84, 4
DIM W1 AS WORD
DIM W2 AS WORD
DIM W3 AS WORD
DIM W4 AS WORD
DIM W5 AS WORD
DIM W6 AS WORD
DIM W7 AS WORD
DIM W8 AS WORD
DIM GOT AS WORD
DIM FR AS WORD
DIM FNB AS WORD
BV1 = 8
BV2 = 0
W1 = 65535
W2 = 65535
W3 = 65535
W4 = 65535
W5 = 65535
W6 = 0x4000
W7 = 0
W8 = 0x8000
W1 = BV1.3
W2 = BV1.2
W3 = NOT BV1.2
W4 = NOT BV1.3
W5 = W6.14
W7 = BV1 > 2
W8 = W8.15
SHOW W6.14
FR = FNB
END

SUB SHOW(P AS WORD)
  GOT = P
END SUB

FUNCTION FNB
  FNB = 65535
  FNB = NOT BV2.1
END FUNCTION
