' Array elements by a constant index, by a variable index and by an index plus a
' constant, mixed: written and read back, the same element read again after its index
' variable changed, elements in IF conditions, a loop whose way back reaches the
' pointer load, word elements byte by byte and the length byte of a string. The large
' array takes a bank of its own (on some chips above the first 256 bytes), so that
' elements in every bank of RAM are named directly or through the pointer.
'@chips 16F877A 16F628A 16F88 16F1788
'@expect FIRST = 7
'@expect THIRD = 30
'@expect AGAIN = 43
'@expect BAD = 0
'@expect SUM = 28
'@expect LASTBIG = 153
'@expect MIDBIG = 121
'@expect word WSUM = 1801
'@expect WHIGH = 3
'@expect SLEN = 5
'@expect SCHAR = 76
'@expect COUNTED = 3
'@cycles 200000
#chip 16F877A, 4
DIM BIG(44)
DIM SMALL(8)
DIM WORDS(3) AS WORD
DIM TEXT AS STRING * 8
DIM WSUM AS WORD
SMALL(0) = 7
SMALL(1) = 10
SMALL(2) = 30
SMALL(7) = 99
FOR I = 3 TO 6
  SMALL(I) = SMALL(I - 1) + 1
NEXT
FIRST = SMALL(0)
THIRD = SMALL(2)
I = 4
AGAIN = SMALL(I)
I = 3
AGAIN = AGAIN + SMALL(I) - SMALL(I + 1) + SMALL(I - 1) - SMALL(I) + 1
' AGAIN: 32 + 31 - 32 + 30 - 31 + 1 = 31; then SMALL(7) added and 87 taken away
AGAIN = AGAIN + SMALL(7) - 87
BAD = 0
IF SMALL(1) <> 10 THEN BAD = BAD + 1
IF SMALL(0) > SMALL(1) THEN BAD = BAD + 1
IF SMALL(6) <> 34 THEN BAD = BAD + 1
SUM = 0
I = 0
DO
  SUM = SUM + SMALL(I)
  SMALL(I) = 0
  I = I + 1
LOOP WHILE SMALL(I) < 12
' SUM = 7 + 10; SMALL(2) = 30 stops the loop
SUM = SUM + SMALL(0) + SMALL(1) + 11
FOR I = 0 TO 43
  BIG(I) = I * 3 + 24
NEXT
LASTBIG = BIG(43)
MIDBIG = BIG(32) + BIG(0) - 24 + 1
BIG(20) = 5
IF BIG(20) = 5 THEN MIDBIG = MIDBIG - 1
IF BIG(19) <> 81 THEN MIDBIG = 0
MIDBIG = MIDBIG + 1
WORDS(0) = 1000
WORDS(1) = 800
WORDS(2) = WORDS(0) - WORDS(1) - 199
WSUM = WORDS(0) + WORDS(1) + WORDS(2)
WHIGH = WORDS(1) / 256
TEXT = "HELLO"
SLEN = TEXT(0)
SCHAR = TEXT(3)
COUNTED = 0
FOR I = 1 TO 5
  IF TEXT(I) = TEXT(3) THEN COUNTED = COUNTED + 1
NEXT
IF TEXT(2) = 69 THEN COUNTED = COUNTED + 1
