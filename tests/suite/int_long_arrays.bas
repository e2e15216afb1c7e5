' Arrays of INTEGER and LONG elements: signed 16-bit values that cross zero, compared as
' signed and summed; 32-bit values multiplied along the array, summed and compared. An
' element is moved through a temporary of its own type, its bytes lowest first.
'@chips 16F628A 16F877A 16F88 16F1823 16F1788
'@expect NEG = 2
'@expect word SUMS = 0
'@expect word LOWEST = 65236
'@expect BIG = 1
'@expect word FOUNDLOW = 65236
'@expect word SUML = 2304
'@expect SUML_U = 61
'@expect SUML_E = 0
'@cycles 100000
#chip 16F628A, 4
DIM S(5) AS INTEGER
DIM L(4) AS LONG
DIM SUMS, LOWEST, FOUNDLOW AS INTEGER
DIM SUML AS LONG
SUB LOWESTOF(VALUES() AS INTEGER, BEST AS INTEGER)
  BEST = VALUES(4)
  FOR K = 0 TO 3
    IF VALUES(K) < BEST THEN BEST = VALUES(K)
  NEXT
END SUB

S(0) = -300
FOR I = 1 TO 4
  S(I) = S(I - 1) + 150
NEXT
NEG = 0
FOR I = 0 TO 4
  IF S(I) < 0 THEN NEG = NEG + 1
NEXT
SUMS = 0
FOR I = 0 TO 4
  SUMS = SUMS + S(I)
NEXT
L(0) = 100000
FOR I = 1 TO 3
  L(I) = L(I - 1) * 3
NEXT
SUML = 0
FOR I = 0 TO 3
  SUML = SUML + L(I)
NEXT
BIG = 0
IF L(3) > 2000000 THEN BIG = 1
LOWEST = S(0)
LOWESTOF S(), FOUNDLOW
