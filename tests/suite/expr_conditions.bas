' Conditions with several comparisons of the two-character kinds (<>, <= and >=) in
' one line, bits compared with variables and written on either side, and conditions
' made of constants only that fold to true or false. Each IF sets its own bit of a
' result, so a condition that is wrongly true or wrongly false shows.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect TWOCHAR = 0b00110111
'@expect BITCMP = 0b10111011
'@expect FOLDED = 0b00000101
'@expect WORDBIT = 0b00000011
'@expect COUNT = 3
'@cycles 20000
#chip 16F84, 4
DIM WV AS WORD
PV = 5
QV = 7
A = 1
BB = 2
TWOCHAR = 0
IF PV <> 1 AND QV <> 2 THEN TWOCHAR = TWOCHAR OR 1
IF A >= 1 AND BB >= 2 THEN TWOCHAR = TWOCHAR OR 2
IF A <= 1 OR BB <> 2 THEN TWOCHAR = TWOCHAR OR 4
IF PV <> 5 OR QV <> 7 THEN TWOCHAR = TWOCHAR OR 8
IF A >= 2 OR BB <= 1 THEN TWOCHAR = TWOCHAR OR 64
IF PV <= 5 AND QV >= 7 AND A <> BB THEN TWOCHAR = TWOCHAR OR 16
IF PV >= 5 AND QV <= 6 THEN TWOCHAR = TWOCHAR OR 128
IF QV >= PV AND BB <= QV AND PV <> QV THEN TWOCHAR = TWOCHAR OR 32
' A bit is 0 or 1 when compared with a variable, on the left or on the right.
FLAGS = 1
Z0 = 0
BITCMP = 0
IF Z0 < FLAGS.0 THEN BITCMP = BITCMP OR 1
IF FLAGS.0 = A THEN BITCMP = BITCMP OR 2
IF FLAGS.1 = A THEN BITCMP = BITCMP OR 4
IF FLAGS.0 < Z0 THEN BITCMP = BITCMP OR 16
IF A = FLAGS.0 THEN BITCMP = BITCMP OR 8
IF FLAGS.1 <> A THEN BITCMP = BITCMP OR 32
IF FLAGS.0 > A THEN BITCMP = BITCMP OR 64
' Against constants other than 0 and 1, and with an ordering.
IF FLAGS.0 > 0 THEN BITCMP = BITCMP OR 128
IF FLAGS.0 = 2 THEN BITCMP = BITCMP OR 4
IF FLAGS.1 < 1 THEN BITCMP = BITCMP OR 16
' Constant conditions: folded, then tested.
FOLDED = 0
IF 0 + 1 THEN FOLDED = FOLDED OR 1
IF 1 - 1 THEN FOLDED = FOLDED OR 2
IF (2 - 2) * 3 + 4 THEN FOLDED = FOLDED OR 4
IF 3 * 0 THEN FOLDED = FOLDED OR 8
' A bit of a word against a byte, and a word against a bit.
WV = 0x0100
WORDBIT = 0
IF WV.8 = A THEN WORDBIT = WORDBIT OR 1
IF WV > FLAGS.0 THEN WORDBIT = WORDBIT OR 2
IF WV.0 = A THEN WORDBIT = WORDBIT OR 4
' Several two-character comparisons in a loop condition.
COUNT = 0
DO WHILE COUNT <> 3 AND COUNT <= 10
  COUNT = COUNT + 1
LOOP
