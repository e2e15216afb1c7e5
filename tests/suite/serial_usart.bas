' The hardware serial port at 9600 baud, checked by gpsim's usart module on the TX pin:
' a string, a word in decimal, a word and a byte in hex, a new line. SerialReady is 0
' before anything arrives; then three bytes come in on the RX pin and each goes back
' out, one higher, in brackets. Each chip has its own pins: RC6/RC7, RB2/RB1, RB5/RB2,
' RB7/RB5.
'@chips 16F877A 16F628A 16F88 16F690
'@on 16F877A: serial portc6 9600
'@on 16F628A: serial portb2 9600
'@on 16F877A: serialsend portc7 9600 30000 "AB7"
'@on 16F628A: serialsend portb1 9600 30000 "AB7"
'@on 16F88: serial portb5 9600
'@on 16F88: serialsend portb2 9600 30000 "AB7"
'@on 16F690: serial portb7 9600
'@on 16F690: serialsend portb5 9600 30000 "AB7"
'@expect serial "Hi 1234 BEEF 0F\r\n[B][C][8]"
'@expect EMPTY = 0
'@expect READY = 255
'@expect LAST = 55
'@cycles 100000
#chip 16F877A, 4
SerialStart 9600
EMPTY = SerialReady
SerialPrint "Hi "
SerialPrintNumber 1234
SerialSend 32
SerialPrintHex 0xBEEF, 4
SerialSend 32
HB = 15
SerialPrintHex HB, 2
SerialNewLine
WAIT UNTIL SerialReady
READY = SerialReady
FOR K = 1 TO 3
  LAST = SerialReceive
  SerialSend 91
  SerialSend LAST + 1
  SerialSend 93
NEXT
WAIT 5 ms
