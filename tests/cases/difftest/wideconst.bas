' Found by kestrel_difftest --seed 9 --first 34 --count 1 --chips 16F628A --features passing,wideconst
' mismatch [wideconst] on the 16F628A:
'   BV4: expected 0, got 1
'@expect BV2 = 45
'@expect BV3 = 1
'@expect BV4 = 0
'@expect word WV1 = 1
'@cycles 500000
#chip 16F628A, 4
DIM WV1 AS WORD
BV2 = 45
BV3 = 1
WV1 = 1
BV4 = BV2 / 29480
END
