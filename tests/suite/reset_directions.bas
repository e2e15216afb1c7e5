' Port directions at the start of a program. A reset leaves every pin an input, so the
' first DIR ... IN and DIR port IN change nothing and the optimised code leaves them out;
' a DIR IN after a DIR OUT of the pin, one at the top of a loop (each turn after the
' first comes after a DIR OUT) and one in a SUB called after a DIR OUT stay. The
' direction bits are read back as they go, and the pins driven as outputs read high.
'@chips 16F877A 16F628A 16F88 16F1788 12F675
'@on 16F877A 16F628A 16F88 16F1788: expect TRISB = 0xDF
'@on 12F675: expect GPIO.5 = 1
'@on 16F877A 16F628A 16F88 16F1788: expect PORTB.5 = 1
'@expect FIRST = 1
'@expect AGAIN = 1
'@expect SEEN = 3
'@expect LIT = 3
'@expect FIRSTSUB = 1
'@expect INSIDE = 1
'@expect HIGH5 = 1
'@expect LOWDIRS = 0x1F
#chip 16F877A, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  PINS = GPIO
  DIRS = TRISIO
END IF
IF CHIPNAME ! 12F675 THEN
  PINS = PORTB
  DIRS = TRISB
END IF
#ENDSCRIPT
#IFDEF CHIPNAME 12F675
ANSEL = 0
CMCON = 7
#ENDIF
DIR PINS.0 IN
DIR PINS IN
FIRST = DIRS.0
DIR PINS.1 OUT
DIR PINS.1 IN
AGAIN = DIRS.1
SEEN = 0
LIT = 0
FOR I = 1 TO 3
  DIR PINS.2 IN
  SEEN = SEEN + DIRS.2
  DIR PINS.2 OUT
  SET PINS.2 ON
  LIT = LIT + PINS.2
NEXT
DIR PINS.2 IN
MAKEINPUT
FIRSTSUB = DIRS.4
DIR PINS.4 OUT
MAKEINPUT
INSIDE = DIRS.4
DIR PINS.5 OUT
SET PINS.5 ON
HIGH5 = PINS.5
LOWDIRS = DIRS AND 0x3F

SUB MAKEINPUT
  DIR PINS.4 IN
END SUB
