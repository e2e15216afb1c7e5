' Kestrel low-level library: constants that programs and the commands rely on.
'
' SET PORTB.0 ON sets the bit, SET PORTB.0 OFF clears it.

#DEFINE ON 1
#DEFINE OFF 0
