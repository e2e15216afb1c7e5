' Software serial on pins of the program's choice at 115200 baud and 20 MHz (43
' instruction cycles a bit, 0.9% slow), and at 19200 baud and 4 MHz on the 16F84 (52
' cycles, 0.16% fast): the usart module reads every byte of a number and a string, and
' a byte sent in is read.
'@chips 16F628A 16F84
'@on 16F628A: serial porta2 115200
'@on 16F628A: serialsend porta3 115200 5000 "Z"
'@on 16F84: serial porta2 19200
'@on 16F84: serialsend porta3 19200 5000 "Z"
'@expect serial "65535 Z=Z"
'@expect GOT = 90
'@cycles 100000
#chip 16F628A, 20
#IFDEF CHIPNAME 16F84
#chip 16F84, 4
#define SoftSerialBaud 19200
#ENDIF
#define SoftSerialBaud 115200
#define SoftSerialOut PORTA.2
#define SoftSerialIn PORTA.3
GOT = SoftSerialReceive
DIM BIG AS WORD
BIG = 65535
SoftSerialPrintNumber BIG
SoftSerialPrint " Z="
SoftSerialSend GOT
