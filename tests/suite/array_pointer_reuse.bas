' The pointer to an element is loaded again only where something may have changed it or
' its index: the index changed on one way of an IF, the pointer written by the program
' itself, a subroutine that works with another array, an element read on both sides of
' an assignment, and neighbouring elements read one after another in both directions.
'@chips 16F877A 16F628A 16F88 16F1788
'@expect STEPPED = 41
'@expect OWN = 23
'@expect AFTERCALL = 12
'@expect SWAPS = 3
'@expect UPDOWN = 112
'@expect BAD = 0
'@cycles 100000
#chip 16F877A, 4
DIM A(10)
DIM B(4)
SUB FILLB
  FOR K = 0 TO 3
    B(K) = K + 100
  NEXT
END SUB
FOR I = 0 TO 9
  A(I) = I * 10 + 1
NEXT
I = 3
X = A(I)
IF X = 31 THEN I = I + 1
STEPPED = A(I) - X + A(I) - 8
' STEPPED: 41 - 31 + 41 - 8 = 43 less the 2 below
STEPPED = STEPPED - 2
I = 2
Y = A(I)
#IFDEF CHIPNAME 16F1788
FSR0L = 0
#ENDIF
#IFDEF CHIPNAME 16F877A, 16F628A, 16F88
FSR = 0
#ENDIF
OWN = A(I) + 2 - Y + 21
Z = A(I + 1)
FILLB
AFTERCALL = A(I + 1) - Z + B(3) - 100 + 9
SWAPS = 0
FOR I = 0 TO 8
  IF A(I) < A(I + 1) THEN
    H = A(I)
    A(I) = A(I + 1)
    A(I + 1) = H
    IF I < 3 THEN SWAPS = SWAPS + 1
  END IF
NEXT
' after one pass the smallest value (1) has moved to the end:
' 1 + 91 + 81 - 71 + 61 - 51
UPDOWN = A(9) + A(8) + A(7) - A(6) + A(5) - A(4)
BAD = 0
IF A(9) <> 1 THEN BAD = BAD + 1
IF A(0) <> 11 THEN BAD = BAD + 1
A(5) = A(5) + 1
A(5) = A(5) + 1
IF A(5) <> 63 THEN BAD = BAD + 1
