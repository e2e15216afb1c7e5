' Blink: an LED on PORTB.0 (through a resistor to ground) goes on for one second and
' off for one second, for ever.
#chip 16F84, 4

DIR PORTB.0 OUT
DO
  SET PORTB.0 1
  WAIT 1 s
  SET PORTB.0 0
  WAIT 1 s
LOOP
