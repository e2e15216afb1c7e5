' Optimised, a program that uses PORTB alone gets only the start-up writes that reach
' PORTB: RB5 and RB6 are read (driven high from cycle 2000), RB4 and RB7 written. Among
' them are analog pins at reset of the 16F88 (RB6, RB7: ANSEL), the 16F690 (RB4, RB5:
' ANSELH), the 16F887 and the 16F1788 (RB4, RB5: ANSELH, ANSELB). The 16F877A and
' 16F628A have no analog pin on PORTB: their ADCON1 and CMCON keep the reset values,
' as do ANSEL of the 16F690 and 16F887 and ANSELA of the 16F1788.
'@chips 16F877A 16F628A 16F88 16F1788 16F690 16F887
'@drive portb5 2000=1
'@drive portb6 2000=1
'@expect READING = 2
'@expect PORTB.4 = 1
'@expect PORTB.7 = 1
'@on 16F877A: expect ADCON1 = 0
'@on 16F628A: expect CMCON = 0
'@on 16F88: expect ANSEL = 0
'@on 16F690 16F887: expect ANSELH = 0
'@on 16F690 16F887: expect ANSEL <> 0
'@on 16F1788: expect ANSELB = 0
'@on 16F1788: expect ANSELA <> 0
'@cycles 20000
#chip 16F877A, 4
DIR PORTB.5 IN
DIR PORTB.6 IN
DIR PORTB.4 OUT
DIR PORTB.7 OUT
WAIT 3 ms
READING = 0
IF PORTB.5 ON THEN READING = READING + 1
IF PORTB.6 ON THEN READING = READING + 1
SET PORTB.4 ON
SET PORTB.7 ON
