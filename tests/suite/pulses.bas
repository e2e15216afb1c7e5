' PULSEOUT with a fixed length and with a length from a variable, in a loop: pulses of
' 1, 2 and 3 ms with 1 ms between them, on one pin, and a pulse of 20 x 10 us on
' another. 6 ms of pulses, 3 ms of gaps and 200 us: 9200 cycles at 4 MHz, the
' millisecond routine running up to 4 % and the 10-us one 30 % long at this clock.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1788
'@on 16F84 16F628A 16F877A 16F88: expect writes PORTB = 0 1 0 1 0 1 0 2 0
'@on 12F675: expect writes GPIO = 0 1 0 1 0 1 0 2 0
'@expect cycles >= 9200
'@expect cycles <= 9700
'@expect LENGTH = 3
'@cycles 30000
#chip 16F84, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  SERVO = GPIO.0
  STROBE = GPIO.1
END IF
IF CHIPNAME ! 12F675 THEN
  SERVO = PORTB.0
  STROBE = PORTB.1
END IF
#ENDSCRIPT
#IFDEF CHIPNAME 12F675
ANSEL = 0
CMCON = 7
' every pin an output but GP3 (input only): gpsim then logs whole values
TRISIO = B'00001000'
CLRF GPIO
#ENDIF
#IFDEF CHIPNAME 16F84, 16F628A, 16F877A, 16F88
CLRF PORTB
#ENDIF
DIR SERVO OUT
DIR STROBE OUT
FOR LENGTH = 1 TO 3
  PULSEOUT SERVO, LENGTH ms
  WAIT 1 ms
NEXT
PULSEOUT STROBE, 20 10us
