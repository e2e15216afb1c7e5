#CHIP 16F84, 4
16F84
DIR PORTB.10 OUT
;DIR B10 OUT
Invalid port specified! Command: DIR B10 OUT
