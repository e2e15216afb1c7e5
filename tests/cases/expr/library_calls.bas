' Multiplication, division and comparisons through the low-level library, in
' assignments and in IF, DO and WAIT conditions of bytes and words.
'@expect M1 = 91
'@expect M2 = 1
'@expect M3 = 40
'@expect E1 = 255
'@expect E2 = 0
'@expect E3 = 255
'@expect word PQ = 900
'@expect word PE = 42
'@expect F1 = 250
'@expect N = 7
'@expect K = 10
'@expect word T = 520
#CHIP 16F84, 4
DIM P AS WORD
DIM PQ AS WORD
DIM PE AS WORD
DIM T AS WORD
A = 13
Q = 7
M1 = A * Q
M2 = A / Q
M3 = A * 3 + 1
E1 = A = 13
E2 = A < Q
E3 = A > Q AND NOT Q <> 7
P = 300
PQ = P * 3
PE = P / 7
F1 = PQ / 4 + 25
N = 0
IF P = 300 AND A <= 13 THEN N = N + 1
IF P > 299 OR A > 100 THEN N = N + 2
IF PQ < P THEN N = N + 16
IF A - 1 < Q + 6 THEN N = N + 4
K = 0
DO UNTIL K * 2 >= 20
  K = K + 1
LOOP
T = 0
DO WHILE T + 40 < 560
  T = T + 40
LOOP
WAIT UNTIL K + 1 > 10
