' Found by kestrel_difftest --seed 9 --first 150 --count 1 --chips 16F84 --features passing,multicmp
' compile-error [multicmp] on the 16F84:
'   KESTREL error log for PROG.BAS and included files.
'   KESTREL version: 0.1 22/12/2026
'   
'   Invalid expression: BV4 = 1 } (1 >= SysArrayTemp1)
'@expect BV1 = 1
'@expect BV3 = 65
'@expect BV4 = 0
'@expect IX1 = 1
'@expect IX2 = 0
'@expect RBAR1_1 = 1
'@cycles 500000
#chip 16F84, 4
DIM AR1(6)
BV1 = 1
BV3 = 1
IX1 = 1
IX2 = 0
AR1(1) = 1
BV4 = 1 >= (1 >= AR1(1))
BV3.6 = 1
RBAR1_1 = AR1(1)
END
