' Found by kestrel_difftest --seed 9 --first 263 --count 1 --chips 16F877A --features passing,wordbitdest
' assembly-error [wordbitdest] on the 16F877A:
'   prog.asm:10:Warning[231] Found lower case match for include filename.
'   prog.asm:90:Error[113]   Symbol not previously defined: "SysCompMoreThan"
'@expect BV1 = 1
'@expect BV2 = 1
'@expect BV4 = 1
'@expect RBAR1_2 = 1
'@cycles 500000
#chip 16F877A, 4
DIM WV3 AS WORD
DIM AR1(6)
BV1 = 1
BV2 = 1
BV4 = 1
AR1(2) = 1
IF 1 < BV1 THEN
  WV3.1 = 1 > BV1
END IF
RBAR1_2 = AR1(2)
END
