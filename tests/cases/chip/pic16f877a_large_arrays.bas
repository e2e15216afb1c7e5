' Two arrays of 95 and 80 bytes on the PIC16F877A: the second fits only in bank 2 or 3
' with the bytes from H'110' or H'190', and is reached through FSR, INDF and the IRP bit. Every element is
' written, then read back and compared.
'@expect BAD = 0
'@expect FIRST0 = 1
'@expect LAST0 = 27
'@expect FIRST1 = 250
'@expect LAST1 = 171
'@expect asm bsf STATUS, IRP
#CHIP 16F877A, 4
DIM ARR0(95)
DIM ARR1(80)
FOR I = 0 TO 94
  ARR0(I) = I * 3 + 1
NEXT
FOR I = 0 TO 79
  ARR1(I) = 250 - I
NEXT
BAD = 0
FOR I = 0 TO 94
  IF ARR0(I) <> I * 3 + 1 THEN BAD = BAD + 1
NEXT
FOR I = 0 TO 79
  IF ARR1(I) <> 250 - I THEN BAD = BAD + 1
NEXT
FIRST0 = ARR0(0)
LAST0 = ARR0(94)
FIRST1 = ARR1(0)
LAST1 = ARR1(79)
