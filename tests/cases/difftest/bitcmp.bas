' Found by kestrel_difftest --seed 9 --first 174 --count 1 --chips 16F84 --features passing,bitcmp
' mismatch [bitcmp] on the 16F84:
'   BV3: expected 1, got 5
'@expect BV1 = 1
'@expect BV3 = 1
'@expect BV4 = 1
'@expect DC2 = 0
'@expect FCNT = 0
'@expect IX2 = 1
'@expect RBAR1_1 = 1
'@expect RBAR1_3 = 1
'@expect word WV3 = 145
'@cycles 500000
#chip 16F84, 4
DIM WV3 AS WORD
DIM AR1(6)
BV3 = 1
BV4 = 1
IX2 = 1
FCNT = 0
WV3 = 145
AR1(1) = 1
AR1(3) = 1
DC2 = 0
BV1 = 1
IF WV3.3 = 3 THEN
  BV3.2 = 1
END IF
RBAR1_1 = AR1(1)
RBAR1_3 = AR1(3)
END

FUNCTION FNR1(FNR1P1 AS WORD)
  FCNT = FCNT * 3 + 9
  FNR1 = b'01011001'
END FUNCTION
