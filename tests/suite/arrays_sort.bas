' An array filled from a formula, sorted with a bubble sort of nested loops (an IF
' comparing neighbours, a swap through a temporary), then searched and summed.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect FIRST = 4
'@expect SECOND = 18
'@expect LAST = 87
'@expect SWAPS = 16
'@expect FOUNDAT = 5
'@expect word SUM = 374
'@cycles 60000
#chip 16F84, 4
DIM VALUES(10)
DIM SUM AS WORD
' 50 + 37 * k modulo 97 for k = 1..8: 87 27 64 4 41 78 18 55
SEED = 50
FOR K = 1 TO 8
  SEED = SEED + 37
  IF SEED > 96 THEN SEED = SEED - 97
  VALUES(K) = SEED
NEXT
SWAPS = 0
FOR PASS = 1 TO 7
  FOR K = 1 TO 7
    NEXTK = K + 1
    IF VALUES(K) > VALUES(NEXTK) THEN
      TEMP = VALUES(K)
      VALUES(K) = VALUES(NEXTK)
      VALUES(NEXTK) = TEMP
      SWAPS = SWAPS + 1
    END IF
  NEXT
NEXT
FIRST = VALUES(1)
SECOND = VALUES(2)
LAST = VALUES(8)
FOUNDAT = 0
FOR K = 1 TO 8
  IF VALUES(K) = 55 THEN FOUNDAT = K
NEXT
SUM = 0
FOR K = 1 TO 8
  SUM = SUM + VALUES(K)
NEXT
