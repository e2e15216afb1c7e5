' Word additions and subtractions at the carry and borrow edges: low bytes that carry
' or borrow into a high byte of 255 (whose step then wraps to 0), constants with high
' bytes of 0, 1, 255, bytes on either side; every result modulo 65536.
'@chips 16F877A 16F628A 16F88 16F1823
'@expect word R1 = 4608
'@expect word R2 = 5118
'@expect word R3 = 60418
'@expect word R4 = 4862
'@expect word R5 = 5119
'@expect word R6 = 455
'@expect word R7 = 500
'@expect word R8 = 0
'@expect word R9 = 1277
'@expect word R10 = 65535
'@expect word R11 = 65481
#chip 16F877A, 4
DIM V1 AS WORD
DIM V2 AS WORD
DIM V3 AS WORD
DIM R1 AS WORD
DIM R2 AS WORD
DIM R3 AS WORD
DIM R4 AS WORD
DIM R5 AS WORD
DIM R6 AS WORD
DIM R7 AS WORD
DIM R8 AS WORD
DIM R9 AS WORD
DIM R10 AS WORD
DIM R11 AS WORD
V1 = 4863
V2 = 65281
V3 = 511
B1 = 200
R1 = V1 + V2
R2 = V1 - V2
R3 = V2 - V1
R4 = V1 + 65535
R5 = V1 - 65280
R6 = B1 - V2
R7 = B1 + 300
R8 = V3 - 511
R9 = V3 + V3 - V2
R10 = 510 - V3
R11 = V2 + B1
