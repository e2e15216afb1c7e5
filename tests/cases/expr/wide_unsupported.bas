' What INTEGER and LONG calculations cannot do yet is reported at its statement, and
' nothing is left half compiled: a shift by a variable number of places and a call of a
' function.
'@expect error prog.bas:10: An INTEGER or LONG value is shifted by a constant number of places only: T = T << N
'@expect error prog.bas:11: The function SQR is not available in INTEGER and LONG calculations: L = SQR(L)
#chip 16F84, 4
DIM T AS INTEGER
DIM L AS LONG
N = 2
T = T << N
L = SQR(L)
