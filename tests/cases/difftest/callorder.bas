' Found by kestrel_difftest --seed 7 --first 16627 --count 1 --chips 16F628A --features passing
' mismatch [new] on the 16F628A:
'   FCNT: expected 3, got 1
'@expect BV1 = 1
'@expect BV2 = 1
'@expect BV4 = 1
'@expect FCNT = 3
'@expect word FNR1 = 1
'@expect FNR1P1 = 1
'@expect FNR2 = 0
'@expect IX1 = 1
'@expect IX2 = 1
'@expect RBAR1_1 = 1
'@expect RBAR1_2 = 1
'@expect RBAR1_3 = 1
'@expect SUBR1P1 = 1
'@expect word SUBR1P2 = 1
'@expect word WV1 = 1
'@expect word WV2 = 1
'@cycles 500000
#chip 16F628A, 4
DIM WV1 AS WORD
DIM WV2 AS WORD
DIM AR1(6)
DIM FNR1 AS WORD
BV1 = 1
BV2 = 1
BV4 = 1
IX1 = 1
IX2 = 1
FCNT = 0
WV1 = 1
AR1(2) = 1
AR1(3) = 1
SUBR1(1, 1)
WV2 = 1
SUBR1(AR1(1) + FNR2, 1 OR FNR1(1))
RBAR1_1 = AR1(1)
RBAR1_2 = AR1(2)
RBAR1_3 = AR1(3)
END

SUB SUBR1(SUBR1P1, SUBR1P2 AS WORD)
  AR1(1) = 1
END SUB

FUNCTION FNR1(FNR1P1)
  FCNT = 3
  FNR1 = 1
END FUNCTION

FUNCTION FNR2
  FCNT = 1
  FNR2 = BV4.1
END FUNCTION
