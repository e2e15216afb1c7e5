' A constant above 255 makes its statement a 16-bit calculation, also when every
' variable is a byte; the destination keeps the result's low byte. So (BB + 300) / 3
' is 101, BB < 300 is true and a bit set from BB + 507 (512) is 1. A condition has no
' destination: it is calculated in 16 bits when it names a word or holds a constant
' above 255, else in 8 bits, where BB3 * 100 (300) wraps round to 44. Statements
' without such a constant stay 8-bit: BB * 60 / 4 is 44 / 4.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect K = 101
'@expect X = 220
'@expect Y = 255
'@expect Y2 = 255
'@expect ZZ = 217
'@expect Q = 200
'@expect RS = 11
'@expect word WP = 1500
'@expect C1 = 1
'@expect C2 = 1
'@expect C3 = 1
'@expect C4 = 0
'@expect C5 = 0
'@expect C6 = 1
'@expect PB = 2
'@cycles 60000
#chip 16F84, 4
DIM WP AS WORD
BB = 5
BB3 = 3
K = (BB + 300) / 3
X = BB * 300
Y = BB < 300
BIG = 200
Y2 = BIG < 300
ZZ = BB - 300
Q = 1000 / BB
RS = BB * 60 / 4
WP = BB * 300
C1 = 0
C2 = 0
C3 = 0
C4 = 0
C5 = 0
C6 = 0
IF BB + 300 > 302 THEN C1 = 1
IF BB * 100 > 200 THEN C2 = 1
IF BB + 507 THEN C3 = 1
IF BB3 * 100 > 200 THEN C4 = 1
IF BB + 251 THEN C5 = 1
IF BB3 * 100 > 299 THEN C6 = 1
PB = 0
PB.1 = BB + 507
