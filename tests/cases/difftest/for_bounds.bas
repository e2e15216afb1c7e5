' FOR bounds: the end and the step are worked out again at each test, a function in the
' end is called once, and constant bounds count up when the end, as written, is above
' the start (-19 TO 69 counts up from 237, so it stops after one turn).
'@expect R11 = 5
'@expect R12 = 4
'@expect JJ = 10
'@expect FC = 1
'@expect R13 = 3
'@expect R14 = 1
'@expect LB = 237
#chip 16F877A, 4
R11 = 0
NN = 3
FOR II = 1 TO NN
  R11 = R11 + 1
  IF II = 1 THEN NN = 5
NEXT
R12 = 0
SS = 1
FOR JJ = 1 TO 9 STEP SS
  R12 = R12 + 1
  SS = 3
NEXT
FC = 0
R13 = 0
FOR KK = 1 TO FN1
  R13 = R13 + 1
NEXT
R14 = 0
FOR LB = -19 TO 69
  R14 = R14 + 1
NEXT
END

FUNCTION FN1
  FC = FC + 1
  FN1 = 3
END FUNCTION
