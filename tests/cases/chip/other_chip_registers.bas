' A register, port or pin that another 14-bit chip's include file defines and this
' chip's does not is an error at the statement that names it, in the pin commands (also
' POT and PULSEOUT, which become DIR and SET), in conditions and in assignments: the
' 16F628A has PORTA and PORTB only, no GPIO, TRISIO or A/D converter.
'@expect error prog.bas:16: The 16F628A has no register GPIO (DIR GPIO.2 OUT)
'@expect error prog.bas:17: The 16F628A has no register PORTD (DIR PORTD.0 OUT)
'@expect error prog.bas:18: The 16F628A has no register PORTC (DIR PORTC 0)
'@expect error prog.bas:19: The 16F628A has no register GPIO (SET GPIO.1 ON)
'@expect error prog.bas:20: The 16F628A has no register ADCON0 (X = ADCON0)
'@expect error prog.bas:21: The 16F628A has no register PORTC (PULSEOUT PORTC.1, 10 us)
'@expect error prog.bas:22: The 16F628A has no register GPIO (POT GPIO.0, V)
'@expect error prog.bas:23: The 16F628A has no register PORTD (WAIT UNTIL PORTD.2 ON)
'@expect error prog.bas:24: The 16F628A has no register PIR2 (IF PIR2.1 = 1 THEN X = 2)
'@expect error prog.bas:25: The 16F628A has no register TRISIO (TRISIO = 0)
#chip 16F628A, 4
DIR GPIO.2 OUT
DIR PORTD.0 OUT
DIR PORTC 0
SET GPIO.1 ON
X = ADCON0
PULSEOUT PORTC.1, 10 us
POT GPIO.0, V
WAIT UNTIL PORTD.2 ON
IF PIR2.1 = 1 THEN X = 2
TRISIO = 0
DIR PORTB.0 OUT
