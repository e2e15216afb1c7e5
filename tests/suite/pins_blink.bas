' Blinks two LEDs three times, one millisecond per step, then lights a third. The
' port is chosen by a compiler script from the chip's name: GPIO on the PIC12F675,
' whose pins are first made digital, PORTB elsewhere.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1788
'@on 12F675: expect writes GPIO = 0 1 3 2 0 1 3 2 0 1 3 2 0 4
'@on 12F675: expect TRISIO = 0x38
'@on 12F675: expect GPIO.2 = 1
'@on 16F84 16F628A 16F877A 16F88: expect writes PORTB = 0 1 3 2 0 1 3 2 0 1 3 2 0 4
'@on 16F84 16F628A 16F877A 16F88: expect TRISB = 0xF8
'@on 16F84 16F628A 16F877A 16F88: expect PORTB = 4
'@expect cycles > 9000
'@expect cycles < 9500
'@cycles 20000
#chip 16F84, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  LEDS = GPIO
END IF
IF CHIPNAME ! 12F675 THEN
  LEDS = PORTB
END IF
#ENDSCRIPT
#IFDEF CHIPNAME 12F675
ANSEL = 0
CMCON = 7
#ENDIF
DIR LEDS.0 OUT
DIR LEDS.1 OUT
DIR LEDS.2 OUT
LEDS = 0
FOR I = 1 TO 3
  SET LEDS.0 ON
  WAIT 1 ms
  SET LEDS.1 ON
  WAIT 1 ms
  SET LEDS.0 OFF
  SET LEDS.1 OFF
  WAIT 1 ms
NEXT
SET LEDS.2 ON
