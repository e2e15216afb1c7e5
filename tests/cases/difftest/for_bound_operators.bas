' A FOR start or end is a whole expression: a bit operator, NOT or a comparison in it is
' worked out first (FOR I = A OR 1 starts at A OR 1, TO B < 5 ends at B < 5, 255 when
' true), not read as a name or taken into the test of the loop variable.
'@expect C1 = 1
'@expect I1 = 255
'@expect C2 = 1
'@expect I2 = 3
'@expect C3 = 1
'@expect I3 = 83
'@expect C4 = 1
'@expect I4 = 1
'@expect C5 = 3
'@expect I5 = 3
'@expect C6 = 4
'@expect I6 = 4
'@expect C7 = 3
'@expect I7 = 2
'@expect C8 = 7
'@expect word LW = 7
'@expect C9 = 3
'@expect I9 = 6
#chip 16F84, 4
DIM LW AS WORD
IX1 = 2
IX2 = 1
BV1 = 1
BV4 = 0xAC
N = 7
M = 5
C1 = 0
FOR I1 = 1 >= IX2 TO 1
  C1 = C1 + 1
NEXT
C2 = 0
FOR I2 = IX1 OR 1 TO 1 STEP 2
  C2 = C2 + 1
NEXT
C3 = 0
FOR I3 = NOT BV4 TO 1 STEP 2
  C3 = C3 + 1
NEXT
C4 = 0
FOR I4 = 1 TO BV1 < 5 STEP -2
  C4 = C4 + 1
NEXT
C5 = 0
FOR I5 = 1 TO N AND 3
  C5 = C5 + 1
NEXT
C6 = 0
FOR I6 = 1 TO (M > 2) AND 4
  C6 = C6 + 1
NEXT
C7 = 0
FOR I7 = 3 <> 3 TO 2
  C7 = C7 + 1
NEXT
C8 = 0
FOR LW = 1 TO BV1 XOR 6
  C8 = C8 + 1
NEXT
C9 = 0
FOR I9 = N - 3 TO M + 1
  C9 = C9 + 1
NEXT
