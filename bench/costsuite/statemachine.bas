' State machine: counts the times the bits 1, 0, 1 follow each other (overlapping) in
' a 16-bit pattern read from its highest bit.
#chip 16F877A, 4
DIM PATTERN AS WORD
PATTERN = 0xB54D
STATE = 0
MATCHES = 0
FOR N = 1 TO 16
  BITIN = PATTERN_H.7
  PATTERN = PATTERN << 1
  SELECT CASE STATE
    CASE 0
      IF BITIN = 1 THEN STATE = 1
    CASE 1
      IF BITIN = 0 THEN STATE = 2
    CASE 2
      IF BITIN = 1 THEN
        MATCHES = MATCHES + 1
        STATE = 1
      ELSE
        STATE = 0
      END IF
  END SELECT
NEXT
