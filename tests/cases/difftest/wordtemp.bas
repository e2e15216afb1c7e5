' Found by kestrel_difftest --seed 9 --first 38 --count 1 --chips 16F877A --features passing,wordtemp
' assembly-error [wordtemp] on the 16F877A:
'   prog.asm:10:Warning[231] Found lower case match for include filename.
'   prog.asm:96:Error[113]   Symbol not previously defined: "SysTemp1_H"
'@expect BV1 = 1
'@expect BV3 = 1
'@expect BV4 = 1
'@expect word FNR1 = 1
'@expect FNR1P1 = 1
'@expect word FNR1P2 = 1
'@expect IX1 = 0
'@expect IX2 = 1
'@expect RBAR1_1 = 1
'@expect word WV1 = 0
'@cycles 500000
#chip 16F877A, 4
DIM WV1 AS WORD
DIM AR1(6)
DIM FNR1 AS WORD
BV3 = 1
BV4 = 1
IX1 = 0
IX2 = 1
AR1(1) = 1
BV1 = FNR1(1, 1) OR BV4
WV1 = 1 > BV4
RBAR1_1 = AR1(1)
END

FUNCTION FNR1(FNR1P1, FNR1P2 AS WORD)
  FNR1 = 1
END FUNCTION
