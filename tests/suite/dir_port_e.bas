' DIR of a whole port changes only its direction bits: the 16F877A's TRISE also holds
' the parallel slave port's mode (PSPMODE) and its flags, which DIR PORTE IN must not set
' (PORTD would become the slave port, and the program could no longer drive it).
'@chips 16F877A 16F874A
'@expect PSPAFTERIN = 0
'@expect TRISINAFTER = 7
'@expect TRISOUTAFTER = 0
'@expect PORTD = 0x5A
#chip 16F877A, 4
DIR PORTE OUT
TRISOUTAFTER = TRISE
DIR PORTE IN
TRISINAFTER = TRISE
PSPAFTERIN = TRISE.4
DIR PORTD OUT
PORTD = 0x5A
