' Found by kestrel_difftest --seed 9 --first 261 --count 1 --chips 16F84 --features passing,compoundx
' mismatch [compoundx] on the 16F84:
'   BV4: expected 2, got 255
'@expect BV4 = 2
'@expect IX1 = 1
'@expect IX2 = 1
'@expect RBAR1_3 = 1
'@cycles 500000
#chip 16F84, 4
DIM AR1(6)
BV4 = 2
IX1 = 1
IX2 = 1
AR1(3) = 1
BV4 += 1 > IX2
RBAR1_3 = AR1(3)
END
