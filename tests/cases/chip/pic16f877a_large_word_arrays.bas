' Word arrays of 47 and 40 elements (94 and 80 bytes) on the PIC16F877A: the second
' fits only in bank 2 or 3, reached with the IRP bit. Every element is written with a
' value whose high byte is not 0, then read back and compared as a word.
'@expect BAD = 0
'@expect word FIRST0 = 1000
'@expect word LAST0 = 5600
'@expect word FIRST1 = 65000
'@expect word LAST1 = 64220
'@expect asm bsf STATUS, IRP
#CHIP 16F877A, 4
DIM ARR0(47) AS WORD
DIM ARR1(40) AS WORD
DIM V, FIRST0, LAST0, FIRST1, LAST1 AS WORD
V = 1000
FOR I = 0 TO 46
  ARR0(I) = V
  V = V + 100
NEXT
V = 65000
FOR I = 0 TO 39
  ARR1(I) = V
  V = V - 20
NEXT
BAD = 0
V = 1000
FOR I = 0 TO 46
  IF ARR0(I) <> V THEN BAD = BAD + 1
  V = V + 100
NEXT
V = 65000
FOR I = 0 TO 39
  IF ARR1(I) <> V THEN BAD = BAD + 1
  V = V - 20
NEXT
FIRST0 = ARR0(0)
LAST0 = ARR0(46)
FIRST1 = ARR1(0)
LAST1 = ARR1(39)
