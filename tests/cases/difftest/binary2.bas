' Found by kestrel_difftest --seed 9 --first 263 --count 1 --chips 16F877A --features passing,binary2
' compile-error [binary2] on the 16F877A:
'   KESTREL error log for PROG.BAS and included files.
'   KESTREL version: 0.1 22/12/2026
'   
'   Invalid expression: BV1 = B'00001011' { (BV1 AND B
'@expect BV1 = 0
'@expect BV2 = 1
'@expect IX1 = 1
'@cycles 500000
#chip 16F877A, 4
BV1 = 1
BV2 = 1
IX1 = 1
BV1 = b'00001011' <= (BV1 AND b'00000000')
END
