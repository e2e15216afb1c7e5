' Software serial at 1200 baud and 4 MHz: a bit of 833 cycles is longer than 255 turns
' of the 3-cycle delay loop make, so the turns are stretched to 4 cycles. The usart
' module reads the bytes sent; a byte sent in is read. softserial_slow_20mhz.bas runs
' 2400 baud at 20 MHz.
'@chips 16F628A 16F877A
'@serial portb0 1200
'@serialsend portb1 1200 3000 "k"
'@expect serial "OK k"
'@expect GOT = 107
'@cycles 1000000
#chip 16F628A, 4
#define SoftSerialBaud 1200
GOT = SoftSerialReceive
SoftSerialSend 79
SoftSerialSend 75
SoftSerialSend 32
SoftSerialSend GOT
