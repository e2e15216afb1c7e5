' POT reads a resistor-capacitor pair: the pin is held low for 5 ms, then counts 100-us
' steps until the capacitor has charged. gpsim's stimulus lets the pin rise at cycle
' 8000, 2800 cycles after the count starts (at about cycle 5200); a step takes about
' 104 cycles at 4 MHz (the 100-us wait, scaled to 7 turns of the 10-us loop, and the
' counting), so the reading is 25 to 29. The reading then picks one of three LEDs.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1788
'@script stimulus asynchronous_stimulus
'@script initial_state 0
'@script start_cycle 0
'@script period 1000000
'@script { 8000, 1 }
'@script name charged
'@script end
'@script node potnode
'@on 16F84 16F628A 16F877A 16F88 16F1788: script attach potnode portb0 charged
'@on 12F675: script attach potnode gpio0 charged
'@expect LEVEL >= 25
'@expect LEVEL <= 29
'@expect BAND = 2
'@on 16F84 16F628A 16F877A 16F88 16F1788: expect PORTB.2 = 1
'@on 16F84 16F628A 16F877A 16F88 16F1788: expect PORTB.1 = 0
'@on 12F675: expect GPIO.2 = 1
'@on 12F675: expect GPIO.1 = 0
'@cycles 30000
#chip 16F84, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  SENSOR = GPIO.0
  LOWLED = GPIO.1
  MIDLED = GPIO.2
  HIGHLED = GPIO.4
END IF
IF CHIPNAME ! 12F675 THEN
  SENSOR = PORTB.0
  LOWLED = PORTB.1
  MIDLED = PORTB.2
  HIGHLED = PORTB.3
END IF
#ENDSCRIPT
#IFDEF CHIPNAME 12F675
ANSEL = 0
CMCON = 7
#ENDIF
DIR LOWLED OUT
DIR MIDLED OUT
DIR HIGHLED OUT
SET LOWLED OFF
SET MIDLED OFF
SET HIGHLED OFF
POT SENSOR, LEVEL
BAND = 0
IF LEVEL < 10 THEN
  BAND = 1
  SET LOWLED ON
END IF
IF LEVEL >= 10 THEN
  IF LEVEL < 30 THEN
    BAND = 2
    SET MIDLED ON
  END IF
END IF
IF LEVEL >= 30 THEN
  BAND = 3
  SET HIGHLED ON
END IF
