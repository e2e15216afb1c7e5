' A negative number stands for its wrapped value also when it is divided: the minus
' belongs to the number, so 1 - -6 / X divides 250 (in a byte), not 6. Where signs in a
' row are exactly one sign they are still combined (10 - - 1, 12 / - -1, - -8 / X).
'@expect R1 = 132
'@expect word W1 = 32761
'@expect word W2 = 32774
'@expect R2 = 11
'@expect R3 = 12
'@expect R4 = 13
'@expect R5 = 196
'@expect R6 = 180
'@expect R7 = 7
'@expect R8 = 146
'@expect R9 = 131
#chip 16F84, 4
DIM W1 AS WORD
DIM W2 AS WORD
BV1 = 2
BV4 = 2
R1 = 1 - -6 / BV1
W1 = 1 + -15 / BV4
W2 = 5 - -1 / BV1
R2 = 10 - - 1
R3 = 12 / - -1
R4 = 1 - -6 * BV1
R5 = 1 - -6 * BV1 / 4
R6 = 2 - -100 / 2
R7 = 3 + (- -8 / BV1)
R8 = 20 + -4 / BV1
R9 = BV1 - + -6 / BV1 - 2
