' Word arithmetic: twenty Fibonacci steps in words, with the amount by which each term
' above 1000 passes it summed up.
#chip 16F877A, 4
DIM FA AS WORD
DIM FB AS WORD
DIM NEXTTERM AS WORD
DIM EXCESS AS WORD
FA = 0
FB = 1
EXCESS = 0
FOR N = 1 TO 20
  NEXTTERM = FA + FB
  FA = FB
  FB = NEXTTERM
  IF FB > 1000 THEN EXCESS = EXCESS + FB - 1000
NEXT
