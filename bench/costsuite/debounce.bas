' Button debounce: a press on RB0 counts when the pin reads high in five samples in a
' row, 1 ms apart, and the next press only after five low samples; three presses end it.
#chip 16F877A, 4
DIR PORTB.0 IN
PRESSES = 0
DO
  STABLE = 0
  DO
    WAIT 1 ms
    IF PORTB.0 = 1 THEN STABLE = STABLE + 1 ELSE STABLE = 0
  LOOP UNTIL STABLE = 5
  PRESSES = PRESSES + 1
  STABLE = 0
  DO
    WAIT 1 ms
    IF PORTB.0 = 0 THEN STABLE = STABLE + 1 ELSE STABLE = 0
  LOOP UNTIL STABLE = 5
LOOP UNTIL PRESSES = 3
