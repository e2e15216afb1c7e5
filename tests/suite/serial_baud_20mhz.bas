' At 20 MHz and 115200 baud (SPBRG 10, BRGH: 113636 baud, 1.4% off) the usart module
' still reads every byte; the word 65535 and zero print without leading zeros. The port
' is set up by a SerialStart inside a SUB.
'@chips 16F877A 16F628A
'@on 16F877A: serial portc6 115200
'@on 16F628A: serial portb2 115200
'@expect serial "65535,0"
'@cycles 200000
#chip 16F877A, 20
SETUP
DIM BIG AS WORD
BIG = 65535
SerialPrintNumber BIG
SerialSend 44
SerialPrintNumber 0
WAIT 1 ms
END

SUB SETUP
  SerialStart 115200
END SUB
