' Software serial at 2400 baud and 20 MHz: a bit of 2083 cycles, delay loop turns
' stretched to 9 cycles. The usart module reads the bytes sent; a byte sent in is read.
'@chips 16F628A 16F877A
'@serial portb0 2400
'@serialsend portb1 2400 3000 "k"
'@expect serial "OK k"
'@expect GOT = 107
'@cycles 1000000
#chip 16F877A, 20
#define SoftSerialBaud 2400
GOT = SoftSerialReceive
SoftSerialSend 79
SoftSerialSend 75
SoftSerialSend 32
SoftSerialSend GOT
