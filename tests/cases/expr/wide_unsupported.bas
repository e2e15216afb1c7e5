' What INTEGER and LONG calculations cannot do yet is reported at its statement, and
' nothing is left half compiled: a power and a call of a function.
'@expect error prog.bas:9: The operator ^ is not available for INTEGER and LONG values: T = T ^ N
'@expect error prog.bas:10: The function SQR is not available in INTEGER and LONG calculations: L = SQR(L)
#chip 16F84, 4
DIM T AS INTEGER
DIM L AS LONG
N = 2
T = T ^ N
L = SQR(L)
