' Found by kestrel_difftest --seed 9 --first 184 --count 1 --chips 16F628A --features passing,mixwidth
' assembly-error [mixwidth] on the 16F628A:
'   prog.asm:10:Warning[231] Found lower case match for include filename.
'   prog.asm:131:Error[113]   Symbol not previously defined: "SysMultSub16"
'   prog.asm:143:Error[113]   Symbol not previously defined: "SysDivSub16"
'@expect BV3 = 1
'@expect BV4 = 1
'@expect IX2 = 1
'@expect RBAR1_1 = 1
'@expect RBAR1_3 = 1
'@expect word SUBR2P1 = 8190
'@expect word WV1 = 1
'@cycles 500000
#chip 16F628A, 4
DIM WV1 AS WORD
DIM AR1(6)
BV3 = 1
BV4 = 1
IX2 = 1
WV1 = 1
AR1(1) = 1
AR1(3) = 1
SUBR2 1
RBAR1_1 = AR1(1)
RBAR1_3 = AR1(3)
END

SUB SUBR2(SUBR2P1 AS WORD)
  SUBR2P1 = BV4.0 * -12 / 8
END SUB
