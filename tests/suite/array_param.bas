' Arrays handed to SUBs: a routine that fills an array it is given, one that finds the
' largest element and its place, used on two different arrays; bytes written through
' the parameter land in the caller's array, and byte parameters carry the results back.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect BIGA = 45
'@expect PLACEA = 4
'@expect BIGB = 60
'@expect PLACEB = 6
'@expect FIRSTB = 10
'@expect word TOTAL = 351
'@cycles 60000
#chip 16F84, 4
DIM READINGS(7)
DIM OTHERS(7)
DIM TOTAL AS WORD

SUB FILLUP(TARGET(), START, STEPSIZE)
  VALUE = START
  FOR K = 1 TO 6
    TARGET(K) = VALUE
    VALUE = VALUE + STEPSIZE
  NEXT
END SUB

SUB LARGEST(SEARCH(), BEST, WHERE)
  BEST = 0
  WHERE = 0
  FOR K = 1 TO 6
    IF SEARCH(K) > BEST THEN
      BEST = SEARCH(K)
      WHERE = K
    END IF
  NEXT
END SUB

READINGS(1) = 12
READINGS(2) = 30
READINGS(3) = 7
READINGS(4) = 45
READINGS(5) = 44
READINGS(6) = 3
LARGEST READINGS, BIGA, PLACEA
FILLUP OTHERS, 10, 10
FIRSTB = OTHERS(1)
LARGEST OTHERS, BIGB, PLACEB
TOTAL = 0
FOR J = 1 TO 6
  TOTAL = TOTAL + READINGS(J) + OTHERS(J)
NEXT
