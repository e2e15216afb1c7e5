' The start-up code makes every pin digital and turns the comparators off, so a program
' without any set-up of its own reads pins that are analog or comparator inputs at
' power-on (AN0 and AN1 of the 12F675, 16F88, 16F877A, 16F1823 and 16F1788, the comparator inputs RA0 and
' RA1 of the 16F628A; the 16F84 has no such pins). POT times the capacitor on the
' second pin as in pot.bas (it charges at cycle 8000: a reading of 25 to 29); the first
' pin is driven high from cycle 2000 and read after that. The 12F675 also loads its
' oscillator calibration (the test bench programs retlw 0x94 as the factory would).
' Optimised, only the writes that reach the ports the program uses stay: the
' 16F1788's ANSELB keeps its reset value.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@script stimulus asynchronous_stimulus
'@script initial_state 0
'@script start_cycle 0
'@script period 1000000
'@script { 8000, 1 }
'@script name charged
'@script end
'@script stimulus asynchronous_stimulus
'@script initial_state 0
'@script start_cycle 0
'@script period 1000000
'@script { 2000, 1 }
'@script name high
'@script end
'@script node potnode
'@script node readnode
'@on 16F84 16F628A 16F877A 16F88: script attach potnode porta1 charged
'@on 16F84 16F628A 16F877A 16F88: script attach readnode porta0 high
'@on 16F1823 16F1788: script attach potnode porta1 charged
'@on 16F1823 16F1788: script attach readnode porta0 high
'@on 12F675: script attach potnode gpio1 charged
'@on 12F675: script attach readnode gpio0 high
'@expect LEVEL >= 25
'@expect LEVEL <= 29
'@expect READING = 1
'@expect CHARGED = 1
'@on 12F675: expect OSCCAL = 0x94
'@on 12F675 16F628A 16F877A 16F88: expect CMCON = 7
'@on 12F675 16F88: expect ANSEL = 0
'@on 16F877A: expect ADCON1 = 6
'@on 16F1823 16F1788: expect ANSELA = 0
'@on 16F1788: expect ANSELB <> 0
'@cycles 30000
#chip 16F84, 4
#SCRIPT
IF CHIPNAME = 12F675 THEN
  INPIN = GPIO.0
  POTPIN = GPIO.1
END IF
IF CHIPNAME ! 12F675 THEN
  INPIN = PORTA.0
  POTPIN = PORTA.1
END IF
#ENDSCRIPT
DIR INPIN IN
POT POTPIN, LEVEL
READING = 0
IF INPIN ON THEN READING = 1
CHARGED = 0
IF POTPIN ON THEN CHARGED = 1
