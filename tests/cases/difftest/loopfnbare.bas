' Found by kestrel_difftest --seed 7 --first 9635 --count 1 --chips 16F877A --features passing
' mismatch [new] on the 16F877A:
'   FCNT: expected 2, got 1
'@expect BV1 = 1
'@expect BV2 = 1
'@expect BV3 = 1
'@expect BV4 = 1
'@expect DC2 = 1
'@expect FCNT = 2
'@expect word FNR1 = 1
'@expect IX1 = 1
'@expect IX2 = 1
'@expect RBAR1_1 = 1
'@expect RBAR1_3 = 1
'@cycles 500000
#chip 16F877A, 4
DIM AR1(6)
DIM FNR1 AS WORD
BV1 = 1
BV3 = 1
BV4 = 1
IX1 = 1
IX2 = 1
FCNT = 0
AR1(1) = 1
AR1(3) = 1
BV2 = AR1(1)
DC2 = 0
WHILE DC2 < 1 AND FNR1 >= AR1(IX1)
  DC2 = 1
WEND
AR1(1) = 1
RBAR1_1 = AR1(1)
RBAR1_3 = AR1(3)
END

FUNCTION FNR1
  FCNT = FCNT + 1
  FNR1 = 1
END FUNCTION
