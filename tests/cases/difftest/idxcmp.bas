' Found by kestrel_difftest --seed 9 --first 216 --count 1 --chips 16F84 --features passing,idxcmp
' mismatch [idxcmp] on the 16F84:
'   RBAR1_2: expected 1, got 0
'@expect BV2 = 1
'@expect BV3 = 1
'@expect BV4 = 1
'@expect IX1 = 0
'@expect IX2 = 1
'@expect RBAR1_0 = 1
'@expect RBAR1_2 = 1
'@cycles 500000
#chip 16F84, 4
DIM AR1(6)
BV2 = 1
BV3 = 1
IX1 = 0
IX2 = 1
AR1(0) = 1
AR1(IX2 XOR 3 AND 3) = 1
BV4 = 1
RBAR1_0 = AR1(0)
RBAR1_2 = AR1(2)
END
