' Software serial at 19200 baud and 4 MHz (52 instruction cycles a bit, 0.16% fast) on
' pins of the program's choice: the usart module reads a number and a string, and a
' byte sent in is read.
'@chips 16F84 16F628A
'@serial porta2 19200
'@serialsend porta3 19200 5000 "Z"
'@expect serial "65535 Z=Z"
'@expect GOT = 90
'@cycles 100000
#chip 16F84, 4
#define SoftSerialBaud 19200
#define SoftSerialOut PORTA.2
#define SoftSerialIn PORTA.3
GOT = SoftSerialReceive
DIM BIG AS WORD
BIG = 65535
SoftSerialPrintNumber BIG
SoftSerialPrint " Z="
SoftSerialSend GOT
