' Comparisons for equality with 1 and 255, which the branches test as the byte less or
' plus one being zero: every byte value is compared, in IF, ELSE IF, a SELECT CASE and
' loop conditions, and words whose bytes are 1 or 255. Each match adds its value, so a
' test true for the wrong value shows in the sums.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect word ONES = 1
'@expect word NOTONES = 32639
'@expect word TOPS = 255
'@expect word MIRRORED = 256
'@expect word CHAIN = 1766
'@expect word WIDE = 7
'@expect word NOTWIDE = 32639
'@expect LOOPS = 254
'@expect DOWN = 1
'@cycles 400000
#chip 16F877A, 4
DIM ONES AS WORD
DIM NOTONES AS WORD
DIM TOPS AS WORD
DIM MIRRORED AS WORD
DIM CHAIN AS WORD
DIM WIDE AS WORD
DIM NOTWIDE AS WORD
DIM WV AS WORD
ONES = 0: NOTONES = 0: TOPS = 0: MIRRORED = 0: CHAIN = 0: WIDE = 0: NOTWIDE = 0
K = 0
DO
  IF K = 1 THEN ONES = ONES + K
  IF K <> 1 THEN NOTONES = NOTONES + K
  IF K = 255 THEN TOPS = TOPS + K
  IF 1 = K OR 255 = K THEN MIRRORED = MIRRORED + K
  IF K = 0 THEN
    CHAIN = CHAIN + 1000
  ELSE IF K = 1 THEN
    CHAIN = CHAIN + 1
  ELSE IF K = 255 THEN
    CHAIN = CHAIN + 510
  END IF
  SELECT CASE K
    CASE 1
      CHAIN = CHAIN + 5
    CASE 255
      CHAIN = CHAIN + 250
  END SELECT
  ' the words 0x01FF, 0xFF01, 0x0100 and 0xFFFF come from K = 1 and K = 255
  WV = K * 256 + 255
  IF WV = 511 THEN WIDE = WIDE + 1
  IF WV = 65535 THEN WIDE = WIDE + 2
  WV = K * 256 + 1
  IF WV = 65281 THEN WIDE = WIDE + 4
  IF WV <> 257 THEN NOTWIDE = NOTWIDE + K
  K = K + 1
LOOP UNTIL K = 0
' a loop that ends on 255 and one that ends on 1
LOOPS = 0
K = 1
DO
  K = K + 1
  LOOPS = LOOPS + 1
LOOP UNTIL K = 255
K = 9
DO WHILE K <> 1
  K = K - 1
LOOP
DOWN = K
