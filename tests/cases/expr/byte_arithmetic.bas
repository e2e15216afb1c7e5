' Byte assignments, word operators and conditions on the PIC16F84.
'@expect C1 = 44
'@expect C2 = 156
'@expect C3 = 64
'@expect C4 = 236
'@expect C5 = 172
'@expect C6 = 55
'@expect C7 = 32
'@expect C8 = 30
'@expect N = 5
'@expect A = 195
'@expect ANDY = 9
'@expect PORTB = 0x05
#CHIP 16F84, 4
DIR PORTB.0 OUT
DIR PORTB.1 OUT
DIR PORTB.2 OUT
PORTB = 0
A = 200
Q = 100
C1 = A + Q
C2 = Q - A
C3 = A AND Q
C4 = A OR Q
C5 = A XOR Q
C6 = NOT A
C7 = (A + Q) AND 0xF0
C8 = 0x0F + b'101' + 10
ANDY = 9
N = 0
IF A > Q THEN N = N + 1
IF A < Q THEN N = N + 16
IF ANDY THEN N = N + 4
M = 255
IF NOT M THEN N = N + 32
DO WHILE A > 195
  A = A - 1
LOOP
PORTB.0 = ANDY
PORTB.2 = 1
PORTB.1 = N - 5
