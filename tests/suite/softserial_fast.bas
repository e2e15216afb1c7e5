' Software serial on pins of the program's choice at 115200 baud and 20 MHz (43
' instruction cycles a bit, 0.9% slow): the usart module reads every byte of a number
' and a string, and a byte sent in is read. softserial_19200.bas runs 19200 baud at
' 4 MHz.
'@chips 16F628A 16F877A
'@serial porta2 115200
'@serialsend porta3 115200 5000 "Z"
'@expect serial "65535 Z=Z"
'@expect GOT = 90
'@cycles 100000
#chip 16F628A, 20
#define SoftSerialBaud 115200
#define SoftSerialOut PORTA.2
#define SoftSerialIn PORTA.3
GOT = SoftSerialReceive
DIM BIG AS WORD
BIG = 65535
SoftSerialPrintNumber BIG
SoftSerialPrint " Z="
SoftSerialSend GOT
