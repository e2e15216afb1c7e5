' Twinkle: plays the first line of "Twinkle, twinkle, little star" once.
'
' song.txt holds the tune as Tone and Wait lines; tuneconv wrote it from twinkle.nqc:
'   tuneconv twinkle.nqc
'   kestrel twinkle.bas
'   gpasm twinkle.asm
'
' Connect a piezo sounder, or a small speaker through a 100 ohm resistor, between
' PORTB.1 and ground. To use another pin, define SoundOut before the tune, e.g.
'   #define SoundOut PORTA.0

#chip 16F84, 4

' The included lines are placed at the end of the program: the tune plays, then the
' program ends.
#include "song.txt"
