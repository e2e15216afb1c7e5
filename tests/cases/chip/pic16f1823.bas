' The enhanced core on the PIC16F1823: its two configuration words with the watchdog
' and low-voltage programming off, the analog inputs of PORTA and PORTC made digital at
' start-up, word arithmetic and the library's multiplication and division, an array in
' bank 0 running into the common RAM at H'70' and one in bank 1, a word whose high byte
' lies in the common RAM.
'@expect asm __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
'@expect asm __CONFIG _CONFIG2, _LVP_OFF
'@expect asm clrf ANSELA
'@expect asm clrf ANSELC
'@expect word TOTAL = 1275
'@expect SUMA = 78
'@expect word PRODUCT = 3600
'@expect QUOT = 2
'@expect S19 = 219
'@expect PORTC = 42
'@expect PORTA.2 = 1
'@expect TRISC = 0
'@expect ANSELA = 0
'@expect ANSELC = 0
#CHIP 16F1823, 4
DIM BIG(50)
DIM SMALL(20)
DIM TOTAL AS WORD
DIM PRODUCT AS WORD
DIR PORTC OUT
DIR PORTA.2 OUT
A1 = 1
A2 = 2
A3 = 3
A4 = 4
A5 = 5
A6 = 6
A7 = 7
A8 = 8
A9 = 9
A10 = 10
A11 = 11
A12 = 12
TOTAL = 0
FOR I = 0 TO 49
  BIG(I) = I + 1
NEXT
FOR I = 0 TO 19
  SMALL(I) = 200 + I
NEXT
FOR I = 0 TO 49
  TOTAL = TOTAL + BIG(I)
NEXT
SUMA = A1 + A2 + A3 + A4 + A5 + A6 + A7 + A8 + A9 + A10 + A11 + A12
PRODUCT = A12 * 300
QUOT = PRODUCT / A7
S19 = SMALL(19)
PORTC = 42
SET PORTA.2 ON
