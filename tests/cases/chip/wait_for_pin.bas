' A label loop written in PIC instructions waits for RB0, driven high at cycle 400.
' Each round takes 4 cycles, so the count tells how long the program waited.
'@drive portb0 400=1
'@expect COUNT >= 99
'@expect COUNT <= 102
'@expect cycles >= 400
'@expect cycles <= 420
#CHIP 16F84, 4
DIM COUNT AS BYTE
CLRF COUNT
WAITING:
INCF COUNT,F
BTFSS PORTB,0
GOTO WAITING
