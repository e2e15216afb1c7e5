' Word arithmetic as a user writes it: a running average of readings, a scaled value,
' multiplication and division of words by words, and a countdown through zero.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect word SUM = 1650
'@expect word AVERAGE = 165
'@expect word SCALED = 4950
'@expect word AREA = 60000
'@expect word RATIO = 428
'@expect word BACK = 65531
'@expect word DIFF = 3384
'@expect HIGHBYTE = 19
'@cycles 60000
#chip 16F84, 4
DIM SUM AS WORD
DIM AVERAGE AS WORD
DIM SCALED AS WORD
DIM AREA AS WORD
DIM RATIO AS WORD
DIM BACK AS WORD
DIM DIFF AS WORD
DIM WIDE AS WORD
DIM TALL AS WORD
SUM = 0
' ten readings 120, 130, ... 210
READING = 120
FOR I = 1 TO 10
  SUM = SUM + READING
  READING = READING + 10
NEXT
AVERAGE = SUM / 10
SCALED = AVERAGE * 30
WIDE = 250
TALL = 240
AREA = WIDE * TALL
RATIO = AREA / 140
BACK = 3
BACK = BACK - 8
DIFF = SCALED - 1566
HIGHBYTE = DIFF_H + 6
