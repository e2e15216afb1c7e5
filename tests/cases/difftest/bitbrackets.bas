' Found by kestrel_difftest --seed 7 --first 2504 --count 1 --chips 16F877A --features passing
' assembly-error [new] on the 16F877A:
'   prog.asm:10:Warning[231] Found lower case match for include filename.
'   prog.asm:15:Error[1102]   Parser error: syntax error
'   prog.asm:111:Error[1102]   Parser error: syntax error
'@expect BV1 = 1
'@expect BV2 = 1
'@expect BV3 = 1
'@expect BV4 = 1
'@expect DC2 = 1
'@expect FCNT = 0
'@expect IX1 = 1
'@expect IX2 = 1
'@expect RBAR1_1 = 1
'@expect RBAR1_2 = 1
'@expect RBAR1_5 = 1
'@expect word WV1 = 1
'@expect word WV2 = 1
'@cycles 500000
#chip 16F877A, 4
DIM WV1 AS WORD
DIM WV2 AS WORD
DIM AR1(6)
BV1 = 1
BV3 = 1
BV4 = 1
IX1 = 1
IX2 = 1
FCNT = 0
WV1 = 1
WV2 = 1
AR1(1) = 1
AR1(2) = 1
AR1(5) = 1
IF (BV3.0) = 0 THEN
END IF
BV3 = 1
DC2 = 0
IF 2 = WV2 THEN
END IF
BV2 = 1
DC2 = 1
RBAR1_1 = AR1(1)
RBAR1_2 = AR1(2)
RBAR1_5 = AR1(5)
END
