' Shifts by 3 to 7 places of bytes and words, left and right, which the optimiser rotates
' through the carry and then masks: with the carry set before each one, the bits it
' brings in must not stay. Word results halved into a byte, too.
'@chips 16F877A 16F628A 16F88 16F1788
'@expect R3 = 0x1F
'@expect R7 = 1
'@expect L3 = 0xF8
'@expect L5 = 0xE0
'@expect word WR3 = 0x1FFF
'@expect word WR6 = 0x03FF
'@expect word WL3 = 0xFFF8
'@expect word WL7 = 0xFF80
'@expect HALF = 0xFF
'@expect word WD = 0x0123
'@expect BD = 0x24
#chip 16F877A, 4
DIM WR3 AS WORD
DIM WR6 AS WORD
DIM WL3 AS WORD
DIM WL7 AS WORD
DIM WD AS WORD
DIM WV AS WORD
DIM WN AS WORD
B = 255
WV = 0xFFFF
WN = 0x1234
 bsf STATUS,C
R3 = B / 8
 bsf STATUS,C
R7 = B >> 7
 bsf STATUS,C
L3 = B * 8
 bsf STATUS,C
L5 = B << 5
 bsf STATUS,C
WR3 = WV / 8
 bsf STATUS,C
WR6 = WV >> 6
 bsf STATUS,C
WL3 = WV * 8
 bsf STATUS,C
WL7 = WV << 7
 bsf STATUS,C
HALF = WV / 32
 bsf STATUS,C
WD = WN / 16
 bsf STATUS,C
BD = WN / 128
