' A short tune: three notes from a loop with the pitch in a variable, a rest between
' them, on PORTB.1 (GPIO.2 on the PIC12F675, chosen by a script that overrides the
' library's SoundOut). Three notes of 10 ms and two rests of 20 ms: 70 ms, 70000 cycles
' at 4 MHz, each note's set-up included in its length; the 10-ms delay routine of the
' rests runs up to 4 % long at this clock.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1788
'@expect cycles >= 69000
'@expect cycles <= 72500
'@expect NOTES = 3
'@expect PITCH = 250
'@on 16F84 16F628A 16F877A 16F88: expect PORTB.1 = 0
'@on 16F84 16F628A 16F877A 16F88: expect TRISB.1 = 0
'@on 12F675: expect GPIO.2 = 0
'@on 12F675: expect TRISIO.2 = 0
'@cycles 100000
#chip 16F84, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  SOUNDOUT = GPIO.2
END IF
#ENDSCRIPT
#IFDEF CHIPNAME 12F675
ANSEL = 0
CMCON = 7
#ENDIF
PITCH = 100
NOTES = 0
FOR I = 1 TO 3
  Tone PITCH, 1
  NOTES = NOTES + 1
  PITCH = PITCH + 50
  IF I < 3 THEN Wait 2 10ms
NEXT
