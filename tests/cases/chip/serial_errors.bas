' SerialStart needs a number, and a rate the USART can make within 2% at the clock:
' 115200 baud at 4 MHz is 8.5% off.
'@expect error prog.bas:6: SerialStart 115200: the USART cannot make 115200 baud within 2% at 4 MHz (the nearest is 125000 baud, 8.5% off) (SERIALSTART 115200)
'@expect error prog.bas:7: SerialStart needs a baud rate as a number, as in SerialStart 9600 (SERIALSTART RATE)
#chip 16F877A, 4
SerialStart 115200
SerialStart RATE
