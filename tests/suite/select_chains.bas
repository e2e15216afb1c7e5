' SELECT CASE blocks of byte values that are not tables (their CASEs run statements), tested
' by one chain on W: sparse values, lists, a value named twice (the first CASE wins), 0 named
' in a later CASE, 1 and 255, an empty CASE, CASE ELSE or none, a selector in bank 1 and an
' expression, a chain nested in a CASE of another, one in an interrupt handler while the main
' program runs its own, and EXIT DO from a CASE. Every loop runs the selector from 0 to 255
' and folds what each CASE did into an order-sensitive checksum.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect word SPARSE = 22864
'@expect word BANKED = 25938
'@expect word NESTED = 64377
'@expect word HANDLED = 417
'@expect BAD = 0
'@expect TICKS = 12
'@expect LEFTAT = 77
'@cycles 3000000
#chip 16F877A, 4
DIM FILLER(90)
DIM SPARSE AS WORD
DIM BANKED AS WORD
DIM NESTED AS WORD
DIM HANDLED AS WORD
FILLER(0) = 0

SUB TICK
  TICKS = TICKS + 1
  SELECT CASE TICKS
    CASE 3, 9
      HANDLED = HANDLED * 3 + 1
    CASE 1
      HANDLED = HANDLED * 3 + 2
    CASE 200, 6, 12
      HANDLED = HANDLED * 3 + TICKS
    CASE ELSE
      HANDLED = HANDLED + 1
  END SELECT
  IF TICKS = 12 THEN INTCON.5 = 0
END SUB

SPARSE = 0: BANKED = 0: NESTED = 0
K = 0
DO
  R = 0
  SELECT CASE K
    CASE 17, 40
      R = K + 1
    CASE 255
      R = 2
      R = R + 1
    CASE 1, 17
      R = 4
    CASE 99
    CASE 0, 128
      R = K / 2 + 5
    CASE 64
      R = 6
  END SELECT
  SPARSE = SPARSE * 3 + R
  SELECT CASE K
    CASE 3
      R = 1
    CASE 30, 31
      R = 2
    CASE 250
      R = R + 3
    CASE ELSE
      R = R + 10
  END SELECT
  SPARSE = SPARSE * 3 + R

  ZKEY = K
  SELECT CASE ZKEY
    CASE 5
      ZOUT = ZKEY + 1
    CASE 200, 100
      ZOUT = ZKEY - 1
    CASE 1
      ZOUT = 77
    CASE ELSE
      ZOUT = 9
  END SELECT
  BANKED = BANKED * 3 + ZOUT
  SELECT CASE ZKEY XOR 0x5A
    CASE 0
      ZOUT = 1
    CASE 0x5A
      ZOUT = 2
    CASE 0xA5, 0xFF
      ZOUT = K
    CASE 0x10
      ZOUT = 4
  END SELECT
  BANKED = BANKED * 3 + ZOUT

  N = 0
  SELECT CASE K
    CASE 10, 20, 30
      SELECT CASE K + 1
        CASE 11
          N = 1
        CASE 21, 31
          N = 2
        CASE 41
          N = 100
      END SELECT
    CASE 50
      N = 3
    CASE 60
      N = 4
    CASE ELSE
      N = 5
  END SELECT
  NESTED = NESTED * 3 + N
  K = K + 1
LOOP UNTIL K = 0

' EXIT DO from inside a CASE
LEFTAT = 0
K = 70
DO
  K = K + 1
  SELECT CASE K
    CASE 77, 90
      LEFTAT = K
      EXIT DO
    CASE 73
      LEFTAT = 1
    CASE 75
      LEFTAT = 2
  END SELECT
LOOP

' the handler's chain while the main program runs its own; the handler stops at 12
OPTION_REG = B'10000010'
TICKS = 0: HANDLED = 0: BAD = 0: MK = 0
ON INTERRUPT Timer0Overflow CALL TICK
DO
  SELECT CASE MK
    CASE 7
      MV = 70
    CASE 9, 2
      MV = 92
    CASE 0
      MV = 1
    CASE ELSE
      MV = MK
  END SELECT
  IF MK = 7 AND MV <> 70 THEN BAD = BAD + 1
  IF MK = 9 AND MV <> 92 THEN BAD = BAD + 1
  IF MK = 2 AND MV <> 92 THEN BAD = BAD + 1
  IF MK = 0 AND MV <> 1 THEN BAD = BAD + 1
  IF MK = 5 AND MV <> 5 THEN BAD = BAD + 1
  MK = MK + 1
LOOP UNTIL TICKS >= 12
