' Found by kestrel_difftest --seed 9 --first 220 --count 1 --chips 16F628A --features passing,subargx
' compile-error [subargx] on the 16F628A:
'   KESTREL error log for PROG.BAS and included files.
'   KESTREL version: 0.1 22/12/2026
'   
'   Invalid expression: SUBR1P1 = IX1)
'   Invalid assignment: IX1) = SUBR1P1
'   Unknown command: IX1) = SUBR1P1
'@expect IX1 = 0
'@expect IX2 = 1
'@expect RBAR1_1 = 1
'@expect word SUBR1P1 = 0
'@expect SUBR1P2 = 1
'@cycles 500000
#chip 16F628A, 4
DIM AR1(6)
IX1 = 0
IX2 = 1
AR1(1) = 1
SUBR1 (IX1), 1
RBAR1_1 = AR1(1)
END

SUB SUBR1(SUBR1P1 AS WORD, SUBR1P2)
END SUB
