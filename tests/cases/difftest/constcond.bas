' Found by kestrel_difftest --seed 9 --first 141 --count 1 --chips 16F84 --features passing,constcond
' mismatch [constcond] on the 16F84:
'   BV1: expected 0, got 1
'@expect BV1 = 0
'@expect BV3 = 1
'@expect IX1 = 1
'@expect word WV1 = 1
'@cycles 500000
#chip 16F84, 4
DIM WV1 AS WORD
BV3 = 1
IX1 = 1
WV1 = 1
BV1 = 1
IF 1 + 0 THEN
  BV1 -= 1
END IF
END
