' Functions with and without parameters, used in assignments, in the head of a FOR
' loop, in DO WHILE and DO UNTIL conditions and inside IF conditions.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect SQUARES = 91
'@expect LIMITRUNS = 5
'@expect HALVINGS = 6
'@expect BIGGEST = 200
'@expect NEXTVAL = 4
'@expect LEVEL = 42
'@cycles 60000
#chip 16F84, 4
FUNCTION SQUARE(N)
  SQUARE = N * N
END FUNCTION

FUNCTION LARGER(X1, X2)
  LARGER = X1
  IF X2 > X1 THEN LARGER = X2
END FUNCTION

FUNCTION NEXTUP(STEPV)
  LEVEL = LEVEL + STEPV
  NEXTUP = LEVEL
END FUNCTION

FUNCTION TICK
  COUNTER = COUNTER + 1
  TICK = COUNTER
END FUNCTION

COUNTER = 0
' 1 + 4 + 9 + 16 + 25 + 36
SQUARES = 0
FOR I = 1 TO 6
  SQUARES = SQUARES + SQUARE(I)
NEXT
' the loop's end value comes from a function
LIMITRUNS = 0
FOR J = 1 TO SQUARE(2) + 1
  LIMITRUNS = LIMITRUNS + 1
NEXT
' 200 halved until below 4: 100 50 25 12 6 3
VALUE = 200
HALVINGS = 0
DO WHILE LARGER(VALUE, 3) > 3
  VALUE = VALUE / 2
  HALVINGS = HALVINGS + 1
LOOP
BIG1 = LARGER(17, 200)
BIGGEST = LARGER(BIG1, 99)
DO
  T = 0
LOOP UNTIL TICK = 3
IF SQUARE(3) = 9 THEN NEXTVAL = TICK
' a conditional wait whose condition calls a function with an argument
LEVEL = 0
WAIT UNTIL NEXTUP(7) > 40
