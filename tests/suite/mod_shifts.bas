' MOD and the shifts << and >>: bytes and words, by constants (inline, a whole byte or a
' swap at once) and by variables (a loop), constants folded, with the precedence of *
' and / (left to right with them). Every byte value and a range of words are checked
' against the same result reached by division, multiplication and subtraction.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect R1 = 7
'@expect R2 = 2
'@expect R3 = 6
'@expect S1 = 188
'@expect S2 = 5
'@expect S3 = 128
'@expect S4 = 120
'@expect S5 = 25
'@expect S6 = 240
'@expect S7 = 1
'@expect S8 = 0
'@expect P1 = 14
'@expect P2 = 9
'@expect P3 = 2
'@expect WQ = 6
'@expect word WS = 8000
'@expect WB = 1
'@expect word WC = 16000
'@expect WD = 62
'@expect WE = 0
'@expect W3 = 25
'@expect ODD = 3
'@expect BADMOD = 0
'@expect BADSHIFT = 0
'@expect BADWORD = 0
'@expect CHECKED = 0
'@cycles 6000000
#chip 16F84, 4
DIM WA, WS, WC, WV, WT AS WORD
X = 47
R1 = X MOD 10
R2 = 17 MOD 5
R3 = X MOD 7 + 1
S1 = X << 2
S2 = X >> 3
S3 = 1 << 7
N = 3
S4 = X << N
S5 = 200 >> N
S6 = X << 4
S7 = X >> 5
S8 = X << 8
' with * and /, left to right: 3 * 4 >> 1 is 6, 7 << 1 MOD 5 is 4 (14 MOD 5), 2 + 64 >> 6 is 3
P1 = 3 * 4 >> 1 + 8
P2 = X MOD 5 * 2 + 7 << 1 MOD 5 + 1
P3 = 2 + 64 >> 6 - 1
WA = 1000
WQ = WA MOD 7
WS = WA << 3
WB = WA >> 9
WC = WA << N + WA << N
WD = WA >> 4
WE = WA >> 16
W3 = (WA >> N) MOD 100
IF X MOD 2 = 1 THEN ODD = 1
IF WA MOD 256 = 232 THEN ODD = ODD + 2

BADMOD = 0
BADSHIFT = 0
K = 0
DO
  DV = K MOD 9 + 1
  IF K MOD DV <> K - K / DV * DV THEN BADMOD = BADMOD + 1
  CNT = K MOD 8
  IF K << 1 <> K + K THEN BADSHIFT = BADSHIFT + 1
  IF K >> 1 <> K / 2 THEN BADSHIFT = BADSHIFT + 1
  IF K >> CNT <> K / (1 << CNT) THEN BADSHIFT = BADSHIFT + 1
  IF CNT > 0 THEN
    IF K << CNT <> K * (1 << CNT) THEN BADSHIFT = BADSHIFT + 1
  END IF
  K = K + 1
LOOP UNTIL K = 0

BADWORD = 0
CHECKED = 0
FOR WV = 100 TO 59920 STEP 997
  M = WV MOD 13 + 3
  IF WV MOD M <> WV - WV / M * M THEN BADWORD = BADWORD + 1
  WT = WV >> M
  IF WT <> WV / (1 << M) THEN BADWORD = BADWORD + 1
  WT = WV << 2
  IF WT <> WV * 4 THEN BADWORD = BADWORD + 1
  CHECKED = CHECKED + 1
NEXT
CHECKED = CHECKED - 61
