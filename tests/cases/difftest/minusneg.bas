' Found by kestrel_difftest --seed 9 --first 85 --count 1 --chips 16F628A --features passing,wordcopy,notbit,minusneg
' mismatch [minusneg] on the 16F628A:
'   BV2: expected 130, got 1
'@expect BV2 = 130
'@expect BV3 = 1
'@expect BV4 = 2
'@cycles 500000
#chip 16F628A, 4
BV2 = 1
BV3 = 1
BV4 = 2
BV2 = 1 - -1 / BV4
END
