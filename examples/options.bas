' Options: one program for several chips. The #IFDEF blocks pick the LED of the chip
' compiled for, DEBUG keeps a count of the blinks, and a script works out the blink
' time from the clock and refuses clocks the program was not written for.
#chip 16F628A, 4
#define DEBUG

#script
IF CHIPMHZ > 20 THEN
ERROR "This program needs a clock of 20 MHz or less"
END IF
BLINKMS = 200 / CHIPMHZ * 4
#endscript

#ifdef CHIPNAME 16F84, 16F628A
DIR PORTB.0 OUT
#endif
#ifdef CHIPNAME 16F877A
DIR PORTD.0 OUT
#endif
#ifdef DEBUG
BLINKS = 0
#endif

FOR I = 1 TO 3
#ifdef CHIPNAME 16F84, 16F628A
  SET PORTB.0 ON
#endif
#ifdef CHIPNAME 16F877A
  SET PORTD.0 ON
#endif
  WAIT BLINKMS ms
#ifdef CHIPNAME 16F84, 16F628A
  SET PORTB.0 OFF
#endif
#ifdef CHIPNAME 16F877A
  SET PORTD.0 OFF
#endif
  WAIT BLINKMS ms
#ifdef DEBUG
  BLINKS = BLINKS + 1
#endif
NEXT
