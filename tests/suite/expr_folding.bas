' Constant folding as the chip computes: whole numbers modulo the width of the
' calculation, the same result folded and computed at run time. Signs in a row, and
' NOT of a bit operand, which is the inverted bit.
'@chips 16F84 16F628A 16F877A 16F1788
'@expect word WFOLD = 8193
'@expect word WRUN = 8193
'@expect word WDIV = 3494
'@expect BDIV = 48
'@expect BRUN = 48
'@expect BSUM = 250
'@expect SIGN1 = 12
'@expect SIGN2 = 13
'@expect SIGN3 = 2
'@expect SIGN4 = 11
'@expect PORTB = 0x02
'@expect NOTBIT = 0b00001101
'@expect word WNOT = 65535
'@expect NOTSUM = 254
'@cycles 40000
#chip 16F84, 4
DIM WFOLD AS WORD
DIM WRUN AS WORD
DIM WDIV AS WORD
DIM W4097 AS WORD
DIM WNOT AS WORD
' 4097 * 4097 = 16785409, which is 8193 modulo 65536.
WFOLD = 4097 * 4097
W4097 = 4097
WRUN = W4097 * W4097
' 300 * 300 = 90000 is 24464 in 16 bits; 24464 / 7 = 3494.
WDIV = 300 * 300 / 7
' In a byte, 20 * 20 is 144 and 144 / 3 = 48, folded or not.
BDIV = 20 * 20 / 3
TWENTY = 20
BRUN = TWENTY * TWENTY / 3
BSUM = 200 + 100 - 50
' Signs in a row are one sign: - -1 is 1.
SIGN1 = 12 / - -1
SIGN2 = 12 - -1 / 1
SIGN3 = - -4 / 2
SIGN4 = 10 - - 1
' NOT of a bit alone is the inverted bit; of anything more it is the bitwise NOT.
DIR PORTB.0 OUT
DIR PORTB.1 OUT
PORTB = 1
PORTB.0 = NOT PORTB.0
PORTB.1 = NOT PORTB.0
FLAGS = 2
NOTBIT = 0
NOTBIT.0 = NOT FLAGS.0
NOTBIT.1 = NOT FLAGS.1
NOTBIT.2 = 5 AND NOT FLAGS.0
NOTBIT.3 = NOT FLAGS.0 = 1
NOTSUM = NOT FLAGS.0 + 1
WNOT = NOT 0
