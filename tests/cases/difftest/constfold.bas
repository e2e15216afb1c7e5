' Found by kestrel_difftest --seed 9 --first 280 --count 1 --chips 16F628A --features passing,constfold
' mismatch [constfold] on the 16F628A:
'   word WV2: expected 12605, got 12604
'@expect BV3 = 1
'@expect FCNT = 0
'@expect IX2 = 1
'@expect word WV2 = 12605
'@cycles 500000
#chip 16F628A, 4
DIM WV2 AS WORD
IX2 = 1
FCNT = 0
WV2 = 541 * 49569
BV3 = 1
END
