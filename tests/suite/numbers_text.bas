' Numbers as text: NumberToText and NumberToHex fill the string NumberText, checked
' character by character: the ends of the range, zero, zeros inside, a byte argument,
' each hex width and a width out of range. numbers_readback.bas checks the rest.
'@chips 16F877A 16F628A 12F675 16F84
'@expect MAXLEN = 5
'@expect MAX1 = 54
'@expect MAX5 = 53
'@expect ZEROLEN = 1
'@expect ZERO1 = 48
'@expect MIDLEN = 4
'@expect MID2 = 48
'@expect MID3 = 48
'@expect MID4 = 53
'@expect BYTELEN = 3
'@expect BYTE1 = 50
'@expect HEXLEN = 4
'@expect HEX1 = 49
'@expect HEX2 = 65
'@expect HEX3 = 50
'@expect HEX4 = 70
'@expect HEX2LEN = 2
'@expect HEX21 = 50
'@expect HEX22 = 70
'@expect HEX1LEN = 1
'@expect HEX11 = 70
'@expect HEXWIDELEN = 4
'@expect HEXWIDE1 = 48
'@cycles 100000
#chip 16F877A, 4
DIM V AS WORD

V = 65535
NumberToText V
MAXLEN = NumberText(0)
MAX1 = NumberText(1)
MAX5 = NumberText(5)
NumberToText 0
ZEROLEN = NumberText(0)
ZERO1 = NumberText(1)
NumberToText 1005
MIDLEN = NumberText(0)
MID2 = NumberText(2)
MID3 = NumberText(3)
MID4 = NumberText(4)
BV = 200
NumberToText BV
BYTELEN = NumberText(0)
BYTE1 = NumberText(1)

NumberToHex 0x1A2F, 4
HEXLEN = NumberText(0)
HEX1 = NumberText(1)
HEX2 = NumberText(2)
HEX3 = NumberText(3)
HEX4 = NumberText(4)
NumberToHex 0x1A2F, 2
HEX2LEN = NumberText(0)
HEX21 = NumberText(1)
HEX22 = NumberText(2)
NumberToHex 0x1A2F, 1
HEX1LEN = NumberText(0)
HEX11 = NumberText(1)
NumberToHex 0x0A2F, 9
HEXWIDELEN = NumberText(0)
HEXWIDE1 = NumberText(1)
