' Software serial at 9600 baud on the default pins, checked by gpsim's usart module:
' three bytes, a word in decimal, a byte in hex, a new line; then three bytes sent into
' the input pin (8000 cycles apart: the routine receives only while it waits) come back
' out, one higher, in brackets. (The 64 bytes of the 12F675 hold no string literal's
' 20-byte array beside the rest; softserial_fast.bas prints one.)
'@chips 16F628A 16F877A 12F675
'@on 16F628A 16F877A: serial portb0 9600
'@on 12F675: serial gpio0 9600
'@on 16F628A 16F877A: serialsend portb1 9600 40000 "AB7" every 8000
'@on 12F675: serialsend gpio1 9600 40000 "AB7" every 8000
'@expect serial "Hi 1234 0F\r\n[B][C][8]"
'@expect LAST = 55
'@cycles 100000
#chip 16F628A, 4
SoftSerialSend 72
SoftSerialSend 105
SoftSerialSend 32
SoftSerialPrintNumber 1234
SoftSerialSend 32
SoftSerialPrintHex 15, 2
SoftSerialNewLine
FOR K = 1 TO 3
  LAST = SoftSerialReceive
  SoftSerialSend 91
  SoftSerialSend LAST + 1
  SoftSerialSend 93
NEXT
