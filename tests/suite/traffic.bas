' A traffic light as a state machine: red, red and amber, green, amber, each shown for
' a number of milliseconds that depends on the state, twice round. The lights are
' three pins of one port; the writes to the port give the sequence.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@on 16F84 16F628A 16F877A 16F88: expect writes PORTB = 0 1 3 4 2 1 3 4 2 0
'@on 12F675: expect writes GPIO = 0 1 3 4 2 1 3 4 2 0
'@on 12F675: expect TRISIO = 0x08
'@on 16F1823: expect writes PORTC = 0 1 3 4 2 1 3 4 2 0
'@expect ROUNDS = 2
'@expect STATE = 0
'@expect cycles >= 20000
'@expect cycles <= 21500
'@cycles 40000
#chip 16F84, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  LIGHTS = GPIO
END IF
IF CHIPNAME ! 12F675 THEN
  LIGHTS = PORTB
END IF
IF CHIPNAME = 16F1823 THEN
  LIGHTS = PORTC
END IF
#ENDSCRIPT
#DEFINE RED 1
#DEFINE AMBER 2
#DEFINE GREEN 4
#IFDEF CHIPNAME 12F675
ANSEL = 0
CMCON = 7
DIR B'00001000'
#ENDIF
#IFDEF CHIPNAME 16F84, 16F628A, 16F877A, 16F88
DIR PORTB 0
#ENDIF
#IFDEF CHIPNAME 16F1823
DIR PORTC 0
#ENDIF
LIGHTS = 0
STATE = 0
ROUNDS = 0
DO UNTIL ROUNDS = 2
  IF STATE = 0 THEN
    LIGHTS = RED
    SHOWMS = 3
  END IF
  IF STATE = 1 THEN
    LIGHTS = RED + AMBER
    SHOWMS = 1
  END IF
  IF STATE = 2 THEN
    LIGHTS = GREEN
    SHOWMS = 4
  END IF
  IF STATE = 3 THEN
    LIGHTS = AMBER
    SHOWMS = 2
  END IF
  WAIT SHOWMS ms
  STATE = STATE + 1
  IF STATE = 4 THEN
    STATE = 0
    ROUNDS = ROUNDS + 1
  END IF
LOOP
LIGHTS = 0
