' Optimised, the start-up code makes digital only the pins of the ports a program uses.
' This program uses PORTA alone: RA0 is read (driven high from cycle 2000) and RA1
' written, both analog or comparator pins at reset on these chips, so the writes that
' reach PORTA stay and those of the other ports go (ANSELB of the 16F1788, ANSELH of
' the 16F690 and 16F887 keep their reset values).
'@chips 16F877A 16F628A 16F88 16F1788 16F690 16F887
'@drive porta0 2000=1
'@expect READING = 1
'@expect PORTA.1 = 1
'@on 16F877A: expect ADCON1 = 6
'@on 16F877A 16F628A 16F88: expect CMCON = 7
'@on 16F88 16F690 16F887: expect ANSEL = 0
'@on 16F690 16F887: expect ANSELH <> 0
'@on 16F1788: expect ANSELA = 0
'@on 16F1788: expect ANSELB <> 0
'@cycles 20000
#chip 16F877A, 4
DIR PORTA.0 IN
DIR PORTA.1 OUT
WAIT 3 ms
READING = 0
IF PORTA.0 ON THEN READING = 1
SET PORTA.1 ON
