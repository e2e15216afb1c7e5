' Pot: reads a potentiometer on PORTA.0 and shows the reading on the LEDs of PORTB.
' Wire the pot (about 10k) from the pin to +5V and a capacitor (about 100nF) from the
' pin to ground: the reading counts in steps of about 100 us until the capacitor has
' charged through the pot, so it grows with the resistance (at most 255).
#chip 16F84, 4

DIR PORTB 0
DO
  POT PORTA.0, LEVEL
  PORTB = LEVEL
  WAIT 100 ms
LOOP
