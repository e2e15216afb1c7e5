' Bits beyond the width of an INTEGER (16 to 31) or a LONG (32 and up) and shifts by a
' constant that is no whole number of 0 or more are reported at their statement.
'@expect error prog.bas:13: Invalid assignment: L.32 = 1
'@expect error prog.bas:14: Invalid assignment: T.16 = 1
'@expect error prog.bas:15: Invalid expression: B = T.16
'@expect error prog.bas:16: Invalid expression: T.16=1
'@expect error prog.bas:17: No bit 16 in T! Command:SET T.16 1
'@expect error prog.bas:18: An INTEGER or LONG value is shifted by a whole number of places: T = T >> -1
'@expect error prog.bas:19: An INTEGER or LONG value is shifted by a whole number of places: L = L << 1.5
#chip 16F84, 4
DIM T AS INTEGER
DIM L AS LONG
L.32 = 1
T.16 = 1
B = T.16
IF T.16 = 1 THEN B = 2
SET T.16 ON
T = T >> -1
L = L << 1.5
