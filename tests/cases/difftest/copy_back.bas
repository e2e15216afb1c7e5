' Copy-back of SUB parameters as the guide gives it, as the differential tester's model
' has it: an array element and a bit are copied back, the copy is made whether or not the
' SUB changed the parameter, widths are those of the variable, and a function's arguments
' are not copied back.
'@expect R4 = 14
'@expect VV = 3
'@expect BV1 = 1
'@expect word WA = 233
'@expect BV = 44
'@expect V5 = 5
'@expect R = 11
#chip 16F628A, 4
DIM ARR(4)
DIM WA AS WORD
ARR(1) = 7
TWICE ARR(1)
R4 = ARR(1)
VV = 3
KEEP VV
BV1 = 0
SETP BV1.0
WA = 1000
BYTEP WA
BV = 7
WORDP BV
V5 = 5
R = DBLP(V5)
END

SUB TWICE(N)
  N = N * 2
END SUB
SUB KEEP(P)
  VV = 9
END SUB
SUB SETP(P1)
  P1 = 2
END SUB
SUB BYTEP(P3)
  P3 = P3 + 1
END SUB
SUB WORDP(P4 AS WORD)
  P4 = 300
END SUB
FUNCTION DBLP(P5)
  P5 = P5 * 2
  DBLP = P5 + 1
END FUNCTION
