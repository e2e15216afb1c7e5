' Arrays that no bank holds on the PIC16F1788 (80 general-purpose bytes a bank) span
' banks through linear memory: 200 bytes, and 60 words (120 bytes). Every element is
' written, then read back and compared; the elements are reached with moviw and movwi
' through FSR0 from H'2000' on.
'@expect BAD = 0
'@expect FIRST = 1
'@expect LAST = 200
'@expect word WFIRST = 1000
'@expect word WLAST = 12800
'@expect asm moviw 1[FSR0]
'@expect asm movwi 1[FSR0]
'@cycles 400000
#CHIP 16F1788, 4
DIM BYTES(200)
DIM WORDS(60) AS WORD
DIM V, WFIRST, WLAST AS WORD
FOR I = 0 TO 199
  BYTES(I) = I + 1
NEXT
V = 1000
FOR I = 0 TO 59
  WORDS(I) = V
  V = V + 200
NEXT
BAD = 0
FOR I = 0 TO 199
  IF BYTES(I) <> I + 1 THEN BAD = BAD + 1
NEXT
V = 1000
FOR I = 0 TO 59
  IF WORDS(I) <> V THEN BAD = BAD + 1
  V = V + 200
NEXT
FIRST = BYTES(0)
LAST = BYTES(199)
WFIRST = WORDS(0)
WLAST = WORDS(59)
