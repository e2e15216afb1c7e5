' On the enhanced core an array larger than any bank's RAM spans banks through linear
' memory: 96 bytes on a 16F1823 (bank 0 holds 80 general-purpose bytes, bank 1 the
' rest) or a 16F1788, reached through FSR0 at H'2000' and up. Every element is written
' and read back, the bytes are summed into a word, and a SUB writes an element of the
' part in the second bank through its array parameter.
'@chips 16F1823 16F1788
'@expect BAD = 0
'@expect FIRST = 7
'@expect LAST = 197
'@expect word TOTAL = 9792
'@expect CHANGED = 99
'@expect asm movwf FSR0H
'@cycles 300000
#chip 16F1823, 4
DIM BIG(96)
DIM TOTAL AS WORD

SUB SETAT(ARR(), AT, VALUE)
  ARR(AT) = VALUE
END SUB

FOR I = 0 TO 95
  BIG(I) = I * 2 + 7
NEXT
BAD = 0
TOTAL = 0
FOR I = 0 TO 95
  IF BIG(I) <> I * 2 + 7 THEN BAD = BAD + 1
  TOTAL = TOTAL + BIG(I)
NEXT
FIRST = BIG(0)
LAST = BIG(95)
SETAT BIG(), 90, 99
CHANGED = BIG(90)
