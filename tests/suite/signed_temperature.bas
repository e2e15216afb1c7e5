' Signed readings: the average of four temperatures, some below zero, and the coldest
' and warmest of them, compared as signed numbers.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect integer AVG = -9
'@expect integer COLDEST = -20
'@expect integer WARMEST = 3
'@expect integer SPREAD = 23
'@expect BELOW = 3
'@expect integer HALF = -5
'@cycles 20000
#chip 16F84, 4
DIM AVG, SUM, T, COLDEST, WARMEST, SPREAD, HALF AS INTEGER
DIM READING(4)
READING(0) = 0
SUM = 0
COLDEST = 32767
WARMEST = -32768
BELOW = 0
FOR I = 1 TO 4
  SELECT CASE I
    CASE 1: T = -12
    CASE 2: T = -7
    CASE 3: T = 3
    CASE 4: T = -20
  END SELECT
  SUM = SUM + T
  IF T < COLDEST THEN COLDEST = T
  IF T > WARMEST THEN WARMEST = T
  IF T < 0 THEN BELOW = BELOW + 1
NEXT
' -36 shifted right by two keeps its sign: -9
AVG = SUM >> 2
SPREAD = WARMEST - COLDEST
' -9 >> 1 rounds down: -5
HALF = AVG >> 1
