16F84
DIR PORTXYZ 3
;DIR PORTXYZ 3
Invalid port specified! Command: DIR PORTXYZ 3
