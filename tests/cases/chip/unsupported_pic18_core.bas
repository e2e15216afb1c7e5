' A PIC18 is refused at its #CHIP line, naming the chip and its core.
'@expect error prog.bas:3: The 18F452 is not supported: it has the 16-bit core of the PIC18 family
#CHIP 18F452, 4
X = 1
