' Bits set to the NOT of themselves: pins of a port, a bit of a register of bank 1, bits
' 0, 3 and 7 of a byte, a bit flipped round a loop and tested, and the bits of both
' bytes of a word. Bytes set to one bit of a port, of a byte, of a word's high byte, and
' of the byte itself (whose bit must be read before the byte changes).
'@chips 16F877A 16F628A 16F88 16F1788
'@expect PORTB.0 = 1
'@expect PORTB.1 = 1
'@expect PORTB.7 = 0
'@expect TRISB = 0x20
'@expect FLAGS = 0x48
'@expect TOGGLES = 3
'@expect word WIDE = 0x8001
'@expect PB0 = 1
'@expect PB7 = 0
'@expect F6 = 1
'@expect F7 = 0
'@expect W15 = 1
'@expect W9 = 0
'@expect SELF = 1
'@expect SELF2 = 0
'@expect asm xorwf PORTB,F
'@expect asm incf PB0,F
'@cycles 20000
#chip 16F877A, 4
DIM WIDE AS WORD
DIR PORTB OUT
PORTB = B'10000010'
PORTB.0 = NOT PORTB.0
PORTB.7 = NOT PORTB.7
TRISB.5 = NOT TRISB.5
FLAGS = 0x81
FLAGS.0 = NOT FLAGS.0
FLAGS.7 = NOT FLAGS.7
FLAGS.3 = NOT FLAGS.3
TOGGLES = 0
FOR I = 1 TO 5
  FLAGS.6 = NOT FLAGS.6
  IF FLAGS.6 = 1 THEN TOGGLES = TOGGLES + 1
NEXT
WIDE = 0x0100
WIDE.8 = NOT WIDE.8
WIDE.15 = NOT WIDE.15
WIDE.0 = NOT WIDE.0
PB0 = PORTB.0
PB7 = PORTB.7
F6 = FLAGS.6
F7 = FLAGS.7
W15 = WIDE.15
W9 = WIDE.9
SELF = 0x88
SELF = SELF.3
SELF2 = 0x08
SELF2 = SELF2.7
