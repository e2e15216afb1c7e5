' Blink: an LED on RB0 toggled three times on and off, 10 ms each way.
#chip 16F877A, 4
DIR PORTB.0 OUT
FOR BLINKS = 1 TO 3
  SET PORTB.0 ON
  WAIT 10 ms
  SET PORTB.0 OFF
  WAIT 10 ms
NEXT
