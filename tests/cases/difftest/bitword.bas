' Found by kestrel_difftest --seed 9 --first 200 --count 1 --chips 16F877A --features passing,bitword
' mismatch [bitword] on the 16F877A:
'   word WV1: expected 0, got 256
'@expect BV1 = 1
'@expect BV2 = 1
'@expect IX1 = 0
'@expect IX2 = 0
'@expect word WV1 = 0
'@cycles 500000
#chip 16F877A, 4
DIM WV1 AS WORD
BV1 = 1
BV2 = 1
IX1 = 0
IX2 = 0
WV1 = BV1.3
END
