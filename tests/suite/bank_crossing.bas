' Three arrays too large for what bank 0 has left lie in the upper banks, reached
' through FSR and IRP (above address 255 on the 16F877A and 16F88), while registers of
' banks 1 and 2 (TRISB, PR2; EEADR, in bank 2 on the 16F877A and 16F88 and in bank 1 on
' the 16F628A) are written and read between bank-0 variables, in loops, IF blocks and
' calculations: every access needs the right bank, also after the jump back to a
' loop's top and at the end of an IF block.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect ZERO1 = 3
'@expect ONE40 = 123
'@expect TWO30 = 62
'@expect word TOTAL = 10340
'@expect PR2 = 200
'@expect TRISB = 0x0F
'@expect EEADR = 21
'@expect COPIED = 21
'@expect CHANGES = 30
'@cycles 100000
#chip 16F877A, 4
DIM FIRST(60)
DIM SECOND(60)
DIM THIRD(40)
DIM TOTAL AS WORD
FOR I = 0 TO 59
  FIRST(I) = I + 3
  SECOND(I) = I + 83
NEXT
FOR I = 0 TO 39
  THIRD(I) = I * 2 + 2
NEXT
TRISB = 0x0F
PR2 = 0
CHANGES = 0
TOTAL = 0
FOR I = 0 TO 59
  TOTAL = TOTAL + FIRST(I) + SECOND(I)
  IF I < 40 THEN
    TOTAL = TOTAL + THIRD(I)
  END IF
  IF I > 29 THEN
    CHANGES = CHANGES + 1
    PR2 = PR2 + 5
  END IF
NEXT
PR2 = PR2 + 50
EEADR = THIRD(9) + 1
COPIED = EEADR
ZERO1 = FIRST(0)
ONE40 = SECOND(40)
TWO30 = THIRD(30)
