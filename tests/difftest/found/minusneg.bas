' Found by kestrel_difftest --seed 7 --first 6216 --count 1 --chips 16F84 --features passing
' mismatch [new] on the 16F84:
'   word WV2: expected 32761, got 65530
'@expect BV1 = 1
'@expect BV2 = 1
'@expect BV3 = 2
'@expect BV4 = 2
'@expect FCNT = 0
'@expect IX1 = 1
'@expect IX2 = 0
'@expect RBAR1_2 = 1
'@expect word WV2 = 32761
'@cycles 500000
#chip 16F84, 4
DIM WV2 AS WORD
DIM AR1(6)
BV1 = 1
BV3 = 2
BV4 = 1
IX1 = 1
IX2 = 0
FCNT = 0
AR1(2) = 1
BV4 += 1
BV2 = 1
WV2 = 1 + -15 / BV4
RBAR1_2 = AR1(2)
END
