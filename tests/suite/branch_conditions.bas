' Conditions compiled as branches when optimising (and through the value path with /O0):
' every comparison operator on bytes, words and a byte against a word, at the edges
' (equal, one apart, 0, 255, 256, 65535, high bytes equal and different), against
' constants on either side, AND, OR and NOT nested with bits, in IF, ELSE IF, SELECT
' CASE, DO and LOOP tests and FOR tests; FOR loops counting down to 1 and words counted
' up and down by 1. An array declared first fills bank 0, so the
' variables stand in bank 1 and every test must select its bank. Each result R holds
' one bit per condition, so a condition that is wrongly true or false shows.
'@chips 16F877A 16F88 16F1788
'@expect RB1 = 49
'@expect RB2 = 22
'@expect RB3 = 42
'@expect RB4 = 49
'@expect RB5 = 22
'@expect RB6 = 42
'@expect RB7 = 49
'@expect RB8 = 22
'@expect RB9 = 22
'@expect RW1 = 49
'@expect RW2 = 42
'@expect RW3 = 22
'@expect RW4 = 22
'@expect RW5 = 42
'@expect RW6 = 49
'@expect RW7 = 22
'@expect RW8 = 22
'@expect RW9 = 22
'@expect RW10 = 49
'@expect RW11 = 42
'@expect RM1 = 49
'@expect RM2 = 22
'@expect RM3 = 22
'@expect RM4 = 49
'@expect RM5 = 42
'@expect RM6 = 22
'@expect RK1 = 39
'@expect RK2 = 166
'@expect RK3 = 166
'@expect RK4 = 178
'@expect RK5 = 186
'@expect RK6 = 186
'@expect RK7 = 216
'@expect RL1 = 49
'@expect RL2 = 57
'@expect RL3 = 73
'@expect RL4 = 73
'@expect RL5 = 72
'@expect RL6 = 202
'@expect RL7 = 74
'@expect RL8 = 78
'@expect RG1 = 133
'@expect RG2 = 37
'@expect RG3 = 65
'@expect RG4 = 82
'@expect RG5 = 122
'@expect RG6 = 70
'@expect RG7 = 4
'@expect RG8 = 66
'@expect RC1 = 1
'@expect RC2 = 2
'@expect RC3 = 8
'@expect RC4 = 4
'@expect RC5 = 4
'@expect RC6 = 16
'@expect RC7 = 2
'@expect RP1 = 1
'@expect RP2 = 2
'@expect RP3 = 2
'@expect RP4 = 4
'@expect RP5 = 16
'@expect RP6 = 4
'@expect RP7 = 16
'@expect RP8 = 8
'@expect RP9 = 8
'@expect DOA = 10
'@expect DOB = 250
'@expect DOC = 7
'@expect word DOD = 370
'@expect FORA = 11
'@expect FORB = 11
'@expect V1 = 0
'@expect V2 = 1
'@expect CNTA = 2
'@expect CNTO = 4
'@expect SUMD = 55
'@expect ENDI = 1
'@expect FORC = 255
'@expect ENDJ = 1
'@expect FORD = 1
'@expect ENDK = 1
'@expect FORE = 6
'@expect ENDL = 1
'@expect FORF = 1
'@expect ENDM = 0
'@expect word WA = 256
'@expect word WB = 0
'@expect word WC = 255
'@expect word WD = 65535
'@expect word WE = 999
'@cycles 200000
#chip 16F877A, 4
DIM FILL(90)
DIM W1, W2, WI, DOD, WA, WB, WC, WD, WE AS WORD
SUB CMPB
  R = 0
  IF A = B THEN R = R OR 1
  IF A <> B THEN R = R OR 2
  IF A < B THEN R = R OR 4
  IF A > B THEN R = R OR 8
  IF A <= B THEN R = R OR 16
  IF A >= B THEN R = R OR 32
END SUB
SUB CMPW
  R = 0
  IF W1 = W2 THEN R = R OR 1
  IF W1 <> W2 THEN R = R OR 2
  IF W1 < W2 THEN R = R OR 4
  IF W1 > W2 THEN R = R OR 8
  IF W1 <= W2 THEN R = R OR 16
  IF W1 >= W2 THEN R = R OR 32
END SUB
' A byte against a word: the byte's high byte is 0.
SUB CMPM
  R = 0
  IF A = W1 THEN R = R OR 1
  IF A <> W1 THEN R = R OR 2
  IF A < W1 THEN R = R OR 4
  IF A > W1 THEN R = R OR 8
  IF A <= W1 THEN R = R OR 16
  IF A >= W1 THEN R = R OR 32
END SUB
' Against constants, on the right and on the left.
SUB CMPBK
  R = 0
  IF A = 0 THEN R = R OR 1
  IF A <> 255 THEN R = R OR 2
  IF A < 100 THEN R = R OR 4
  IF A > 100 THEN R = R OR 8
  IF 100 <= A THEN R = R OR 16
  IF 255 > A THEN R = R OR 32
  IF A > 254 THEN R = R OR 64
  IF 0 < A THEN R = R OR 128
END SUB
SUB CMPWK
  R = 0
  IF W1 < 1000 THEN R = R OR 1
  IF W1 > 1000 THEN R = R OR 2
  IF W1 = 65535 THEN R = R OR 4
  IF W1 <> 0 THEN R = R OR 8
  IF W1 <= 255 THEN R = R OR 16
  IF 256 > W1 THEN R = R OR 32
  IF W1 >= 256 THEN R = R OR 64
  IF 1001 = W1 THEN R = R OR 128
END SUB
' AND, OR and NOT nested, with bits of a byte and of a word. AND and OR work from
' left to right; NOT takes everything up to the next AND or OR.
SUB LOGIC
  R = 0
  IF A = 1 AND B = 2 OR C = 3 THEN R = R OR 1
  IF NOT (A = 1 OR B = 2) AND C <> 3 THEN R = R OR 2
  IF A < B AND (B < C OR NOT W1 > 1000) THEN R = R OR 4
  IF FL.0 OR FL.3 = 0 AND A > 2 THEN R = R OR 8
  IF NOT NOT A = B THEN R = R OR 16
  IF W1.9 AND W1.0 = 0 THEN R = R OR 32
  IF NOT (A = 1 AND (B = 2 OR NOT C < 4)) THEN R = R OR 64
  IF (A <> 0 OR B <> 0) AND (C = 0 OR W1 = 0) THEN R = R OR 128
END SUB
' An ELSE IF chain: each value lands in the first branch whose condition holds.
SUB CHAIN
  IF A < 10 THEN
    R = 1
  ELSE IF A <= 100 AND B = 0 THEN
    R = 2
  ELSE IF W1 >= 1000 OR A = 255 THEN
    R = 4
  ELSE IF NOT A = 200 THEN
    R = 8
  ELSE
    R = 16
  END IF
END SUB
' SELECT CASE on a word: values, a list, ranges and IS comparisons.
SUB PICK
  SELECT CASE W1
    CASE 0
      R = 1
    CASE 1 TO 255
      R = 2
    CASE 256, 1000
      R = 4
    CASE IS >= 60000
      R = 8
    CASE ELSE
      R = 16
  END SELECT
END SUB
A = 5: B = 5: CMPB: RB1 = R
A = 5: B = 6: CMPB: RB2 = R
A = 6: B = 5: CMPB: RB3 = R
A = 0: B = 0: CMPB: RB4 = R
A = 0: B = 255: CMPB: RB5 = R
A = 255: B = 0: CMPB: RB6 = R
A = 255: B = 255: CMPB: RB7 = R
A = 254: B = 255: CMPB: RB8 = R
A = 0: B = 1: CMPB: RB9 = R
W1 = 1000: W2 = 1000: CMPW: RW1 = R
W1 = 1000: W2 = 999: CMPW: RW2 = R
W1 = 999: W2 = 1000: CMPW: RW3 = R
W1 = 0: W2 = 65535: CMPW: RW4 = R
W1 = 65535: W2 = 0: CMPW: RW5 = R
W1 = 65535: W2 = 65535: CMPW: RW6 = R
W1 = 4660: W2 = 4916: CMPW: RW7 = R
W1 = 4660: W2 = 4661: CMPW: RW8 = R
W1 = 4863: W2 = 4864: CMPW: RW9 = R
W1 = 0: W2 = 0: CMPW: RW10 = R
W1 = 256: W2 = 255: CMPW: RW11 = R
A = 5: W1 = 5: CMPM: RM1 = R
A = 5: W1 = 261: CMPM: RM2 = R
A = 255: W1 = 256: CMPM: RM3 = R
A = 0: W1 = 0: CMPM: RM4 = R
A = 200: W1 = 100: CMPM: RM5 = R
A = 0: W1 = 256: CMPM: RM6 = R
A = 0: CMPBK: RK1 = R
A = 1: CMPBK: RK2 = R
A = 99: CMPBK: RK3 = R
A = 100: CMPBK: RK4 = R
A = 101: CMPBK: RK5 = R
A = 254: CMPBK: RK6 = R
A = 255: CMPBK: RK7 = R
W1 = 0: CMPWK: RL1 = R
W1 = 255: CMPWK: RL2 = R
W1 = 256: CMPWK: RL3 = R
W1 = 999: CMPWK: RL4 = R
W1 = 1000: CMPWK: RL5 = R
W1 = 1001: CMPWK: RL6 = R
W1 = 65534: CMPWK: RL7 = R
W1 = 65535: CMPWK: RL8 = R
A = 1: B = 2: C = 3: FL = 0: W1 = 0: LOGIC: RG1 = R
A = 1: B = 2: C = 9: FL = 1: W1 = 1000: LOGIC: RG2 = R
A = 1: B = 5: C = 3: FL = 8: W1 = 1001: LOGIC: RG3 = R
A = 0: B = 0: C = 0: FL = 0: W1 = 0: LOGIC: RG4 = R
A = 3: B = 3: C = 4: FL = 9: W1 = 512: LOGIC: RG5 = R
A = 2: B = 7: C = 1: FL = 1: W1 = 513: LOGIC: RG6 = R
A = 1: B = 3: C = 5: FL = 0: W1 = 1: LOGIC: RG7 = R
A = 0: B = 9: C = 9: FL = 8: W1 = 65535: LOGIC: RG8 = R
A = 5: B = 0: W1 = 0: CHAIN: RC1 = R
A = 50: B = 0: W1 = 0: CHAIN: RC2 = R
A = 50: B = 1: W1 = 0: CHAIN: RC3 = R
A = 50: B = 1: W1 = 1000: CHAIN: RC4 = R
A = 255: B = 1: W1 = 0: CHAIN: RC5 = R
A = 200: B = 1: W1 = 999: CHAIN: RC6 = R
A = 10: B = 0: W1 = 1000: CHAIN: RC7 = R
W1 = 0: PICK: RP1 = R
W1 = 1: PICK: RP2 = R
W1 = 255: PICK: RP3 = R
W1 = 256: PICK: RP4 = R
W1 = 257: PICK: RP5 = R
W1 = 1000: PICK: RP6 = R
W1 = 59999: PICK: RP7 = R
W1 = 60000: PICK: RP8 = R
W1 = 65535: PICK: RP9 = R
' DO loops tested at the top and at the bottom, WHILE and UNTIL.
I = 0: W1 = 1000
DO WHILE I < 20 AND W1 <> 0
  I = I + 1
  W1 = W1 - 100
LOOP
DOA = I
J = 0: W2 = 300
DO
  J = J + 1
LOOP UNTIL J >= 250 OR J = W2
DOB = J
K = 0
DO UNTIL NOT K < 7 OR K = 200
  K = K + 1
LOOP
DOC = K
W2 = 0
DO
  W2 = W2 + 37
LOOP WHILE W2 < 1000 AND W2 <> 370
DOD = W2
' FOR loops: the test at NEXT is a word comparison or a byte one counting down.
CNT = 0
FOR WI = 250 TO 260
  CNT = CNT + 1
NEXT
FORA = CNT
CNT = 0
FOR I = 10 TO 0 STEP -1
  CNT = CNT + 1
NEXT
FORB = CNT
' FOR loops counting down to 1 by 1 with a byte counter: the counter runs from the
' start to 1 and ends at 1, also from 255 and from 1.
SUMD = 0
FOR DI = 10 TO 1 STEP -1
  SUMD = SUMD + DI
NEXT
ENDI = DI
CNT = 0
FOR DJ = 255 TO 1 STEP -1
  CNT = CNT + 1
NEXT
FORC = CNT: ENDJ = DJ
CNT = 0
FOR DK = 1 TO 1 STEP -1
  CNT = CNT + 1
NEXT
FORD = CNT: ENDK = DK
' A body that writes the counter, and a start of 0 (the body runs once, the counter ends at 0).
CNT = 0
FOR DL = 9 TO 1 STEP -1
  CNT = CNT + 1
  IF DL = 5 THEN DL = 2
NEXT
FORE = CNT: ENDL = DL
N0 = 0: CNT = 0
FOR DM = N0 TO 1 STEP -1
  CNT = CNT + 1
NEXT
FORF = CNT: ENDM = DM
' A word counted up and down by 1 across its byte boundary and round its ends.
WA = 255: WA = WA + 1
WB = 65535: WB = WB + 1
WC = 256: WC = WC - 1
WD = 0: WD = WD - 1
WE = 1000: WE = WE - 1
' One-instruction blocks after conditions of several parts.
CNTA = 0: CNTO = 0
FOR I = 0 TO 3
  IF I <> 1 AND I <> 2 THEN CNTA = CNTA + 1
  IF I = 1 OR I = 2 THEN CNTO = CNTO + 1
  IF NOT (I = 0 OR I = 3) AND W1 <> 1 THEN CNTO = CNTO + 1
NEXT
' A comparison stored as a value is still 255 or 0.
A = 6: B = 5
V1 = (A > B) + 1
V2 = (A < B) + 1
