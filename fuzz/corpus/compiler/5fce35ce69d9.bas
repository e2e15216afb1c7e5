' Counter: shows 1 to 10 on the LEDs of PORTB, one step every 100 ms, and adds the
' numbers up in TOTAL (55 at the end). Then it counts down again by twos.
#chip 16F84, 4

DIR PORTB 0
TOTAL = 0
FOR I = 1 TO 10
  PORTB = I
  TOTAL = TOTAL + I
  WAIT 100 ms
NEXT
FOR I = 10 TO 2 STEP 2
  PORTB = I
  WAIT 100 ms
NEXT
