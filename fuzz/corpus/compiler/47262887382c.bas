' Button: the LED on PORTB.0 is lit while the button on PORTA.0 is pressed. The
' button pulls the pin high; a resistor holds it low otherwise.
#chip 16F84, 4

DIR PORTA.0 IN
DIR PORTB.0 OUT
DO
  IF PORTA.0 = 1 THEN
    SET PORTB.0 1
  END IF
  IF PORTA.0 = 0 THEN
    SET PORTB.0 0
  END IF
  WAIT 10 ms
LOOP
