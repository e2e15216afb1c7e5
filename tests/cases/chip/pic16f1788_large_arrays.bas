' The enhanced core: four arrays of 69 to 79 bytes on the PIC16F1788 land in banks 20
' to 24, reached through FSR0L/FSR0H and INDF0; a string is copied into a fifth (each
' character stored by movwi FSR0++), and an array is handed to a SUB by its address.
' Every element is written, then read back and compared.
'@expect BAD = 0
'@expect FIRST3 = 100
'@expect LAST2 = 27
'@expect SUMV = 13
'@expect M1 = 72
'@expect M5 = 79
'@expect MLEN = 5
'@expect asm movwf FSR0H
'@expect asm movwf INDF0
'@expect asm movwi FSR0++
'@cycles 200000
#CHIP 16F1788, 4
DIM ARR0(79)
DIM ARR1(79)
DIM ARR2(79)
DIM ARR3(69)
DIM MSG AS STRING
FOR I = 0 TO 78
  ARR0(I) = I * 3 + 1
  ARR1(I) = 250 - I
  ARR2(I) = I XOR 85
NEXT
FOR I = 0 TO 68
  ARR3(I) = I + 100
NEXT
BAD = 0
FOR I = 0 TO 78
  IF ARR0(I) <> I * 3 + 1 THEN BAD = BAD + 1
  IF ARR1(I) <> 250 - I THEN BAD = BAD + 1
  IF ARR2(I) <> (I XOR 85) THEN BAD = BAD + 1
NEXT
FOR I = 0 TO 68
  IF ARR3(I) <> I + 100 THEN BAD = BAD + 1
NEXT
MSG = "HELLO"
SUMARR ARR3, SUMV
FIRST3 = ARR3(0)
LAST2 = ARR2(78)
M1 = MSG(1)
M5 = MSG(5)
MLEN = MSG(0)
SUB SUMARR(VALUES(), TOTAL)
  TOTAL = VALUES(1) + VALUES(68)
END SUB
