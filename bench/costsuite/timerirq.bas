' Timer interrupt counter: Timer0 at 1:8 interrupts every 2048 cycles; the handler
' counts the interrupts and toggles RB0; the main program waits for ten of them.
#chip 16F877A, 4
DIR PORTB.0 OUT
SET PORTB.0 OFF
OPTION_REG = B'10000010'
TICKS = 0
ON INTERRUPT Timer0Overflow CALL TICK
WAIT UNTIL TICKS = 10
INTCON.5 = 0

SUB TICK
  TICKS = TICKS + 1
  PORTB.0 = NOT PORTB.0
END SUB
