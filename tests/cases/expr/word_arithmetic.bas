' Word assignments: carry and borrow across the byte boundary, mixed byte and word
' operands, and word conditions tested on both bytes.
'@expect word SUM = 256
'@expect word DV = 255
'@expect word V = 1008
'@expect word R1 = 65535
'@expect word R2 = 2316
'@expect word R3 = 1023
'@expect word R4 = 64527
'@expect word R5 = 4660
'@expect HITS = 19
#CHIP 16F84, 4
DIM SUM AS WORD
DIM DV AS WORD
DIM V AS WORD
DIM R1 AS WORD
DIM R2 AS WORD
DIM R3 AS WORD
DIM R4 AS WORD
DIM R5 AS WORD
SUM = 0x00FF
SUM = SUM + 1
DV = 0x0100
DV = DV - 1
V = 1000
V = V + b'1000'
R1 = V - 1009
R2 = V + SUM + 1052
Q = 0x1F
R3 = V OR Q
R4 = NOT V
R5 = 0x1234
HITS = 0
IF SUM THEN HITS = HITS + 1
IF DV - 255 THEN HITS = HITS + 8
IF V.4 1 THEN HITS = HITS + 2
IF V.9 1 THEN HITS = HITS + 16
