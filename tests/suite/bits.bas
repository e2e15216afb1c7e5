' Bit work: binary and hexadecimal constants, AND, OR, XOR and NOT, single bits of a
' variable set and tested, ROTATE of a byte and of a word through the carry, and
' counting the ones of a byte.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect MASKED = 0x05
'@expect MERGED = 0xBD
'@expect FLIPPED = 0x5A
'@expect INVERTED = 0x5A
'@expect ONES = 4
'@expect WALKER = 0x10
'@expect word SHIFTED = 0x0240
'@expect MARKS = 0x81
'@expect TESTS = 2
'@cycles 20000
#chip 16F84, 4
DIM SHIFTED AS WORD
FLAGS = B'10100101'
MASKED = FLAGS AND 0x0F
MERGED = FLAGS OR B'00011000'
FLIPPED = FLAGS XOR 255
INVERTED = NOT FLAGS
' count the ones: test bit 0, then shift right
ONES = 0
WORK = FLAGS
FOR I = 1 TO 8
  IF WORK.0 = 1 THEN ONES = ONES + 1
  SET STATUS.C OFF
  ROTATE WORK RIGHT
NEXT
WALKER = 1
FOR I = 1 TO 4
  SET STATUS.C OFF
  ROTATE WALKER LEFT
NEXT
SHIFTED = 0x0090
SET STATUS.C OFF
ROTATE SHIFTED LEFT
SET STATUS.C OFF
ROTATE SHIFTED LEFT
MARKS = 0
SET MARKS.0 ON
SET MARKS.7 ON
TESTS = 0
IF MARKS.7 = 1 THEN TESTS = TESTS + 1
IF MARKS.3 = 0 THEN TESTS = TESTS + 1
IF MARKS.0 = 0 THEN TESTS = TESTS + 10
