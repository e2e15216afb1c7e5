' PWM fade: CCP1 at 4 kHz, the duty raised from 0 to 250 in steps of 50, 1 ms each.
#chip 16F877A, 4
PWMStart 1, 4000
FOR LEVEL = 0 TO 250 STEP 50
  PWMDuty 1, LEVEL
  WAIT 1 ms
NEXT
