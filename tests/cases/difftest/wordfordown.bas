' Found by kestrel_difftest --seed 9 --first 7 --count 1 --chips 16F628A --features passing,wordfordown
' assembly-error [wordfordown] on the 16F628A:
'   prog.asm:10:Warning[231] Found lower case match for include filename.
'   prog.asm:128:Error[113]   Symbol not previously defined: "SysCompMoreThan16"
'@expect BV1 = 1
'@expect BV2 = 1
'@expect BV3 = 1
'@expect IX1 = 1
'@expect IX2 = 1
'@expect word LW1 = 475
'@expect RBAR1_1 = 1
'@expect RBAR1_2 = 1
'@cycles 500000
#chip 16F628A, 4
DIM LW1 AS WORD
DIM AR1(6)
BV2 = 1
IX1 = 1
IX2 = 1
AR1(2) = 1
BV1 = AR1(2)
AR1(IX2) = 1
BV3 = 1
FOR LW1 = b'0000000111011100' TO 0x1DB
NEXT
RBAR1_1 = AR1(1)
RBAR1_2 = AR1(2)
END
