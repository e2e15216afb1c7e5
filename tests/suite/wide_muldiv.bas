' Multiplication, division and MOD of INTEGER and LONG values through the library's
' routines: a signed quotient is cut toward zero and the remainder has the sign of the
' dividend; a LONG divides and multiplies in 32 bits.
' (Too many variables for the 68 bytes of a 16F84.)
'@chips 16F628A 16F877A 16F1823 16F1788
'@expect integer Q1 = -3
'@expect integer R1 = -1
'@expect integer Q2 = -3
'@expect integer R2 = 1
'@expect integer Q3 = 3
'@expect integer R3 = -1
'@expect integer Q4 = -32768
'@expect integer AVG = -9
'@expect integer P1 = -2100
'@expect integer P2 = 24464
'@expect long LQ = 65535
'@expect long LR = 65535
'@expect long LP = 4294967295
'@expect long LQ2 = 14285
'@expect long LR2 = 5
'@expect long LP2 = 4285500
'@expect long LF = 1431655763
'@expect integer QF = -3
'@expect long BIGFOLD = 13369344
'@expect asm call SYSDIVSUBINT
'@expect asm call SYSMULTSUB32
'@cycles 60000
#chip 16F628A, 4
DIM A, B, Q1, R1, Q2, R2, Q3, R3, Q4, AVG, P1, P2, SUM AS INTEGER
DIM L, M, LQ, LR, LP, LQ2, LR2, LP2 AS LONG
DIM LF, BIGFOLD AS LONG
DIM QF AS INTEGER
A = -7
B = 2
Q1 = A / B
R1 = A MOD B
A = 7
B = -2
Q2 = A / B
R2 = A MOD B
A = -7
Q3 = A / B
R3 = A MOD B
A = -32768
B = -1
Q4 = A / B
SUM = -37
AVG = SUM / 4
A = -300
P1 = A * 7
A = 300
P2 = A * A
L = 0xFFFFFFFF
LQ = L / 65536
LR = L MOD 65536
L = 65535
M = 65537
LP = L * M
L = 100000
LQ2 = L / 7
LR2 = L MOD 7
' A second product: the 32-bit routine is called from two places.
LP2 = LQ2 * 300
' Constants are worked out as the code would: (-6) is 4294967290 in 32 bits, and a
' product beyond 32 bits keeps its low 32 bits.
LF = L - L + (-6) / 3
QF = (-7) / 2
BIGFOLD = L - L + ((-32768) * (-408)) MOD (-1)
