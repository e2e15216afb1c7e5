' PWM fader: an LED on the CCP1 pin (RB3 of the 16F628A, through a resistor to ground)
' fades up in about a second and down again, for ever. The wave runs at 2 kHz; the
' duty steps by 5 out of 256 every 20 ms.
#chip 16F628A, 4

PWMStart 1, 2000
DO
  FOR LEVEL = 0 TO 250 STEP 5
    PWMDuty 1, LEVEL
    WAIT 20 ms
  NEXT
  FOR LEVEL = 250 TO 5 STEP 5
    PWMDuty 1, LEVEL
    WAIT 20 ms
  NEXT
LOOP
