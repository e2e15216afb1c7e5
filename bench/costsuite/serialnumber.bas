' Serial print of a number: 12345 in decimal and a line end on the USART at 9600 baud.
#chip 16F877A, 4
DIM READING AS WORD
READING = 12345
SerialStart 9600
SerialPrintNumber READING
SerialNewLine
