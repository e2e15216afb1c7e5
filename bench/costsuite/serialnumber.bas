' Serial print of a number: 3012 in decimal (its leading zero left out, the inner one
' sent) and a line end on the USART at 9600 baud.
#chip 16F877A, 4
DIM READING AS WORD
READING = 3012
SerialStart 9600
SerialPrintNumber READING
SerialNewLine
