' Conversions between the types: a narrower destination keeps the low bytes, an INTEGER
' widens with its sign, a byte or word with zeros; a byte in an INTEGER calculation is
' 0 to 255.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect LOWBYTE = 251
'@expect word LOWWORD = 65531
'@expect long SIGNED = 0xFFFFFFFB
'@expect long UNSIGNED = 65531
'@expect integer FROMLONG = 4464
'@expect integer WITHBYTE = 195
'@expect integer FROMBYTE = 200
'@expect long SUMS = 70000
'@expect integer COUNTDOWN = -10
'@expect STEPS = 11
'@expect LONGSTEPS = 4
'@expect LONGBYTE = 0x70
'@cycles 40000
#chip 16F84, 4
DIM T, FROMLONG, WITHBYTE, FROMBYTE, COUNTDOWN AS INTEGER
DIM SIGNED, UNSIGNED, BIG, SUMS, L AS LONG
DIM W, LOWWORD, W2 AS WORD
T = -5
LOWBYTE = T
LOWWORD = T
SIGNED = T
W = T
UNSIGNED = W
BIG = 70000
FROMLONG = BIG
B = 200
WITHBYTE = B + T
WITHBYTE = WITHBYTE - B + B
FROMBYTE = B
W = 60000
W2 = 10000
SUMS = W + W2
STEPS = 0
FOR COUNTDOWN = 10 TO -10 STEP -2
  STEPS = STEPS + 1
NEXT
LONGSTEPS = 0
FOR L = 65534 TO 65540 STEP 2
  LONGSTEPS = LONGSTEPS + 1
NEXT
LONGBYTE = BIG
