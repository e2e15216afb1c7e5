' A button on an input pin (driven by a gpsim stimulus: pressed from cycle 3000 to
' 5000 and again from 13000) and an LED: WAIT UNTIL and WAIT WHILE on the pin, then a
' DO UNTIL loop that counts 100-microsecond steps until the next press. At 4 MHz the
' WAIT 10 10us lasts 100 cycles to the cycle; with the loop's test and count a step
' takes about 104 cycles, and the 8000 cycles between the presses hold 75 to 79 steps.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1788
'@script stimulus asynchronous_stimulus
'@script initial_state 0
'@script start_cycle 0
'@script period 10000
'@script { 3000, 1, 5000, 0 }
'@script name button
'@script end
'@script node buttonnode
'@on 16F84 16F628A 16F877A 16F88 16F1788: script attach buttonnode portb0 button
'@on 12F675: script attach buttonnode gpio0 button
'@on 16F84 16F628A 16F877A 16F88 16F1788: expect PORTB.1 = 1
'@on 12F675: expect GPIO.1 = 1
'@expect PRESSES = 2
'@expect STEPS >= 75
'@expect STEPS <= 79
'@expect cycles >= 13000
'@expect cycles <= 13300
'@cycles 30000
#chip 16F84, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  BUTTON = GPIO.0
  LED = GPIO.1
END IF
IF CHIPNAME ! 12F675 THEN
  BUTTON = PORTB.0
  LED = PORTB.1
END IF
#ENDSCRIPT
#IFDEF CHIPNAME 12F675
ANSEL = 0
CMCON = 7
#ENDIF
DIR BUTTON IN
DIR LED OUT
SET LED OFF
PRESSES = 0
WAIT UNTIL BUTTON = 1
PRESSES = PRESSES + 1
SET LED ON
WAIT WHILE BUTTON = 1
SET LED OFF
STEPS = 0
DO UNTIL BUTTON = 1
  WAIT 10 10us
  STEPS = STEPS + 1
LOOP
PRESSES = PRESSES + 1
SET LED ON
