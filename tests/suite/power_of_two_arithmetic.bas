' Multiplying, dividing and MOD by powers of two, by 1 and by 0 (shifts and masks when
' optimising, the library routines with /O0): every byte value and a spread of words
' (7 to 63975 in steps of 1999, and 65535) against the same results reached by repeated
' addition and subtraction, in
' assignments and in conditions, with the factor on either side.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect P8 = 64
'@expect Q16 = 12
'@expect M32 = 8
'@expect ONE = 200
'@expect ZERO = 0
'@expect word AVG = 125
'@expect word WP = 65528
'@expect word WQ = 4095
'@expect word WM = 31
'@expect BADBYTE = 0
'@expect BADWORD = 0
'@expect BYTES = 0
'@expect WORDS = 33
'@cycles 20000000
#chip 16F84, 4
DIM TOTAL, AVG, WP, WQ, WM, WV, WS, WR, WD AS WORD

X = 200
P8 = X * 8
Q16 = X / 16
M32 = X MOD 32
ONE = 1 * X / 1
ZERO = (X + 1) * 0
TOTAL = 1000
AVG = TOTAL / 8
WV = 50000
WP = WV * 8
WQ = WV / 16
WM = WV MOD 32

BADBYTE = 0
BYTES = 0
K = 0
DO
  ' K * 8 and 8 * K by adding K eight times (the byte wraps as the product does)
  S = 0
  FOR I = 1 TO 8
    S = S + K
  NEXT
  P = K * 8
  IF P <> S THEN BADBYTE = BADBYTE + 1
  IF 8 * K <> S THEN BADBYTE = BADBYTE + 1
  ' K / 16 by counting subtractions of 16, K MOD 32 as what subtracting 32 leaves
  D = 0
  R = K
  DO WHILE R >= 16
    R = R - 16
    D = D + 1
  LOOP
  IF K / 16 <> D THEN BADBYTE = BADBYTE + 1
  R = K
  DO WHILE R >= 32
    R = R - 32
  LOOP
  M = K MOD 32
  IF M <> R THEN BADBYTE = BADBYTE + 1
  IF K * 1 <> K THEN BADBYTE = BADBYTE + 1
  IF K / 1 <> K THEN BADBYTE = BADBYTE + 1
  IF K * 0 <> 0 THEN BADBYTE = BADBYTE + 1
  BYTES = BYTES + 1
  K = K + 1
LOOP UNTIL K = 0

BADWORD = 0
WORDS = 0
WV = 7
DO
  WS = 0
  FOR I = 1 TO 8
    WS = WS + WV
  NEXT
  WP = WV * 8
  IF WP <> WS THEN BADWORD = BADWORD + 1
  WD = 0
  WR = WV
  DO WHILE WR >= 16
    WR = WR - 16
    WD = WD + 1
  LOOP
  WQ = WV / 16
  IF WQ <> WD THEN BADWORD = BADWORD + 1
  WR = WV
  DO WHILE WR >= 32
    WR = WR - 32
  LOOP
  IF WV MOD 32 <> WR THEN BADWORD = BADWORD + 1
  IF WV * 1 <> WV THEN BADWORD = BADWORD + 1
  IF WV / 1 <> WV THEN BADWORD = BADWORD + 1
  WORDS = WORDS + 1
  WV = WV + 1999
LOOP UNTIL WV < 1999
WV = 65535
WP = WV * 8
WQ = WV / 16
WM = WV MOD 32
