' A DIM with a list of names gives every name the type after AS: two words, two
' strings of 4 bytes each and two bytes; without AS the list may mix arrays and byte
' variables. Each word holds a value above 255 and each string its own text.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect word W1 = 1000
'@expect word W2 = 300
'@expect word WSUM = 1300
'@expect L1 = 2
'@expect L2 = 3
'@expect C2 = 122
'@expect BYTES = 9
'@expect E2 = 7
'@expect F1 = 8
'@expect N = 4
'@cycles 20000
#chip 16F84, 4
DIM W1, W2 AS WORD
DIM WSUM AS WORD
DIM S1,S2 AS STRING * 4
DIM B1 , B2 AS BYTE
DIM BUF(3), N, BUF2 (2)
W1 = 1000
W2 = 300
WSUM = W1 + W2
S1 = "ab"
S2 = "xyz"
L1 = S1(0)
L2 = S2(0)
C2 = S2(3)
B1 = 4
B2 = 5
BYTES = B1 + B2
BUF(2) = 7
BUF2(1) = 8
E2 = BUF(2)
F1 = BUF2(1)
N = 4
