' A division by the constant 0 is reported, whether the dividend is a constant or a
' variable and whether the 0 is written or folded.
'@expect error Division by zero: Q = 200 / 0
'@expect error Division by zero: Y = X / 0
'@expect error Division by zero: ZQ = X / (3 - 3)
'@expect error Division by zero: WV = WV / 0
#CHIP 16F84, 4
DIM WV AS WORD
X = 5
Q = 200 / 0
Y = X / 0
ZQ = X / (3 - 3)
WV = WV / 0
