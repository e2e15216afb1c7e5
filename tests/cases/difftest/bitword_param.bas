' A bit passed alone to a word parameter (bitword; found with --seed 1, shrunk):
' mismatch [bitword] on the 16F84: word SUBR1P1: expected 0, got 1024 (the word's high
' byte lands in the parameter's), and the copy-back then sets WV3.14: WV3 expected 4,
' got 16388.
'@expect word SUBR1P1 = 0
'@expect word WV3 = 4
#chip 16F84, 4
DIM WV3 AS WORD
WV3 = 4
SUBR1 WV3.14
END

SUB SUBR1(SUBR1P1 AS WORD)
END SUB
