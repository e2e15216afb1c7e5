' A DIM names one of the types BYTE, WORD, INTEGER, LONG or STRING: FLOAT and a misspelt
' WORD are reported at their statement (they were once read as bytes), and so is a name
' declared INTEGER and then LONG.
'@expect error prog.bas:8: Unknown type FLOAT in DIM statement: DIM X AS FLOAT
'@expect error prog.bas:9: Unknown type WROD in DIM statement: DIM Y AS WROD
'@expect error prog.bas:11: Duplicate definition for T
#chip 16F84, 4
DIM X AS FLOAT
DIM Y AS WROD
DIM T AS INTEGER
DIM T AS LONG
T = 1
