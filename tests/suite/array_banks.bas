' Arrays in all four banks of RAM: the large ones take banks 0, 3 and 2, the small one
' bank 1. Each is written and read with constant and variable indexes and an index plus
' a constant, from the one to the other, so that the upper bank bit changes between
' accesses.
'@chips 16F877A 16F88
'@expect asm bsf STATUS, IRP
'@expect BAD = 0
'@expect FA = 1
'@expect LA = 189
'@expect FB = 250
'@expect LC = 47
'@expect SMALL3 = 16
'@expect MIXED = 95
'@cycles 400000
#chip 16F877A, 4
DIM A(95)
DIM BB(95)
DIM C(90)
DIM S(6)
FOR I = 0 TO 94
  A(I) = I * 2 + 1
NEXT
FOR I = 0 TO 89
  BB(I) = 250 - I
NEXT
FOR I = 0 TO 89
  C(I) = I + 1
  C(I) = C(I) - 1
NEXT
FOR I = 0 TO 5
  S(I) = A(I + 3) + C(I)
NEXT
BAD = 0
FOR I = 0 TO 93
  IF A(I + 1) <> A(I) + 2 THEN BAD = BAD + 1
NEXT
FOR I = 1 TO 89
  IF BB(I - 1) <> BB(I) + 1 THEN BAD = BAD + 1
NEXT
FA = A(0)
LA = A(94)
FB = BB(0)
LC = C(47)
SMALL3 = S(3) + S(0) - 7
MIXED = BB(I - 2) - A(I - 40) + S(5) + C(I - 80)
