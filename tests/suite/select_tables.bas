' SELECT CASE blocks whose every CASE gives one byte a constant, read as tables: dense
' values from 0 in a function, values from 10 without CASE ELSE (a selector outside
' leaves the byte as it was), gaps filled by CASE ELSE and a value named twice (the
' first CASE wins), selector and result in bank 1 with values up to 255, an expression
' and a port as selectors and a port as result, tables nested in a SELECT that keeps
' its tests, one in an interrupt handler while the main program reads another, and a
' table of 128 values that crosses a 256-word boundary (on the classic chips, whose jump
' carries into PCLATH; the enhanced core's brw has no boundary). Word and INTEGER selectors keep
' their tests. Every loop runs the selector from 0 to 255 and folds each result into an
' order-sensitive checksum.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect word DENSE = 58688
'@expect word RANGED = 36476
'@expect word GAPS = 44486
'@expect word NESTED = 44073
'@expect word BANKED = 53261
'@expect word LONGSUM = 1512
'@expect word WIDESUM = 9885
'@expect word SIGNEDSUM = 43314
'@expect TICKS = 12
'@expect HANDLED = 74
'@expect BAD = 0
'@on 16F628A 16F877A 16F88: expect CROSSES = 1
'@cycles 3000000
#chip 16F877A, 4
DIM FILLER(90)
DIM DENSE AS WORD
DIM RANGED AS WORD
DIM GAPS AS WORD
DIM NESTED AS WORD
DIM BANKED AS WORD
DIM LONGSUM AS WORD
DIM WIDESUM AS WORD
DIM SIGNEDSUM AS WORD
DIM WKEY AS WORD
DIM IKEY AS INTEGER
FILLER(0) = 0
DIR PORTB OUT

FUNCTION SEGMENTS(NUMBER)
  SELECT CASE NUMBER
    CASE 0
      SEGMENTS = 0x3F
    CASE 1
      SEGMENTS = 0x06
    CASE 2
      SEGMENTS = 0x5B
    CASE 3
      SEGMENTS = 0x4F
    CASE 4
      SEGMENTS = 0x66
    CASE 5
      SEGMENTS = 0x6D
    CASE 6
      SEGMENTS = 0x7D
    CASE 7
      SEGMENTS = 0x07
    CASE 8
      SEGMENTS = 0x7F
    CASE ELSE
      SEGMENTS = 0x6F
  END SELECT
END FUNCTION

SUB TICK
  TICKS = TICKS + 1
  SELECT CASE TICKS
    CASE 1, 2, 3
      HV = 5
    CASE 4 TO 9
      HV = 6
    CASE 10
      HV = 7
    CASE ELSE
      HV = 8
  END SELECT
  HANDLED = HANDLED + HV
  IF TICKS = 12 THEN INTCON.5 = 0
END SUB

DENSE = 0: RANGED = 0: GAPS = 0: NESTED = 0: BANKED = 0: WIDESUM = 0: SIGNEDSUM = 0
K = 0
DO
  DENSE = DENSE * 3 + SEGMENTS(K)

  ' from 10, no CASE ELSE: outside 10 to 20 R keeps its 99
  R = 99
  SELECT CASE K
    CASE 10 TO 12: R = 1
    CASE 13
      R = 2
    CASE 14, 15
      R = 3
    CASE 16 TO 20
      R = 4
  END SELECT
  RANGED = RANGED * 3 + R

  ' gaps filled by CASE ELSE; 5 is named twice
  SELECT CASE K
    CASE 3
      G = 10
    CASE 5, 7
      G = 20
    CASE 9
      G = 30
    CASE 4
      G = 40
    CASE 12
      G = 50
    CASE 5
      G = 70
    CASE ELSE
      G = 60
  END SELECT
  GAPS = GAPS * 3 + G

  ' selector and result in bank 1, up to 255; an expression; a port written and read
  ZKEY = K
  SELECT CASE ZKEY
    CASE 250 TO 255
      ZOUT = 7
    CASE 240 TO 249
      ZOUT = 8
    CASE ELSE
      ZOUT = 9
  END SELECT
  BANKED = BANKED * 3 + ZOUT
  SELECT CASE ZKEY + 3
    CASE 3, 4, 5
      PORTB = 0x81
    CASE 6 TO 8
      PORTB = 0x42
    CASE 9
      PORTB = 0x24
    CASE ELSE
      PORTB = 0x18
  END SELECT
  BANKED = BANKED * 3 + PORTB
  SELECT CASE PORTB
    CASE 0x18
      ZOUT = 1
    CASE 0x19 TO 0x1F
      ZOUT = 2
    CASE 0x20 TO 0x24
      ZOUT = 3
    CASE ELSE
      ZOUT = 4
  END SELECT
  BANKED = BANKED * 3 + ZOUT

  ' tables inside the CASEs of a SELECT that keeps its tests
  SELECT CASE K
    CASE IS < 100
      SELECT CASE K AND 7
        CASE 0
          N = 1
        CASE 1
          N = 2
        CASE 2
          N = 3
        CASE 3 TO 7
          N = 4
      END SELECT
    CASE 200 TO 220, 250
      N = 5
    CASE ELSE
      SELECT CASE K
        CASE 100 TO 103
          N = 6
        CASE 104, 105, 106
          N = 7
        CASE ELSE
          N = 8
      END SELECT
  END SELECT
  NESTED = NESTED * 3 + N

  ' word and INTEGER selectors keep their tests
  WKEY = K * 2
  SELECT CASE WKEY
    CASE 0
      WV = 1
    CASE 1 TO 3
      WV = 2
    CASE 4, 5, 6
      WV = 3
    CASE 300 TO 302
      WV = 4
    CASE ELSE
      WV = 5
  END SELECT
  WIDESUM = WIDESUM * 3 + WV
  IKEY = K - 100
  SELECT CASE IKEY
    CASE 0
      IV = 1
    CASE 1
      IV = 2
    CASE 2
      IV = 3
    CASE 3
      IV = 4
    CASE ELSE
      IV = 5
  END SELECT
  SIGNEDSUM = SIGNEDSUM * 3 + IV
  K = K + 1
LOOP UNTIL K = 0

' a table SELECT in the interrupt handler while the main program reads one of its own;
' the handler stops at 12
OPTION_REG = B'10000000'
TICKS = 0: HANDLED = 0: BAD = 0: MK = 0
ON INTERRUPT Timer0Overflow CALL TICK
DO
  SELECT CASE MK AND 7
    CASE 0
      MV = 1
    CASE 1
      MV = 2
    CASE 2
      MV = 3
    CASE 3
      MV = 4
    CASE 4
      MV = 5
    CASE 5
      MV = 6
    CASE 6
      MV = 7
    CASE 7
      MV = 8
  END SELECT
  IF MV <> (MK AND 7) + 1 THEN BAD = BAD + 1
  MK = MK + 1
LOOP UNTIL TICKS >= 12

' a table of 128 values that crosses a 256-word boundary: the nops of the program's own
' (left as written) put it there; CROSSES checks that it does
PAD = 0
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
LONGSUM = 0
K = 0
DO
  SELECT CASE K
    CASE 0 TO 9
      L = 1
    CASE 10 TO 19
      L = 2
    CASE 20 TO 29
      L = 3
    CASE 30 TO 39
      L = 4
    CASE 40 TO 49
      L = 5
    CASE 50 TO 59
      L = 6
    CASE 60 TO 69
      L = 7
    CASE 70 TO 79
      L = 8
    CASE 80 TO 89
      L = 9
    CASE 90 TO 99
      L = 10
    CASE 100 TO 109
      L = 11
    CASE 110 TO 119
      L = 12
    CASE 120 TO 127
      L = 13
    CASE ELSE
      L = 0
  END SELECT
  LONGSUM = LONGSUM * 3 + L
  K = K + 1
LOOP UNTIL K = 0
TABLESTART = 0
 movlw low SysSelectData12
 movwf TABLESTART
CROSSES = 0
IF TABLESTART > 128 THEN CROSSES = 1
