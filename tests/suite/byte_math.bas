' Byte arithmetic as used in small programs: products and quotients of variables,
' the remainder from them, an average, a percentage, precedence with and without
' brackets, and results that wrap round past 255.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect PRODUCT = 84
'@expect QUOTIENT = 14
'@expect REMAINDER = 2
'@expect AVERAGE = 23
'@expect word PERCENT = 40
'@expect MIXED = 86
'@expect BRACKETED = 176
'@expect WRAPPED = 44
'@expect BELOW = 246
'@expect word DIGITS = 0x255
'@cycles 60000
#chip 16F84, 4
DIM DIGITS AS WORD
DIM PERCENT AS WORD
A = 12
BB = 7
PRODUCT = A * BB
QUOTIENT = 100 / BB
REMAINDER = 100 - QUOTIENT * BB
' the average of four readings
R1 = 20
R2 = 25
R3 = 21
R4 = 26
AVERAGE = (R1 + R2 + R3 + R4) / 4
' 30 of 75 as a percentage
PART = 30
WHOLE = 75
PERCENT = PART * 100 / WHOLE
MIXED = 2 + A * BB
BRACKETED = (2 + A) * (BB + 5) + 8
WRAPPED = 150 + 150
BELOW = 3 - 13
' the three decimal digits of 255, packed as hexadecimal digits
NUMBER = 255
HUNDREDS = NUMBER / 100
TENS = (NUMBER - HUNDREDS * 100) / 10
ONES = NUMBER - HUNDREDS * 100 - TENS * 10
DIGITS = HUNDREDS * 256 + TENS * 16 + ONES
