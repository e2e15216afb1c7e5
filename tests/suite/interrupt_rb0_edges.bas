' An ExtInt0 handler counts the rising edges on RB0: a pulse starts every 2000 cycles
' from cycle 1000. The handler switches its source off after the fifth edge, and the
' main program, which only waits, ends once it sees the count; the last edge comes at
' cycle 9000. A catch-all SUB Interrupt runs on every interrupt as well.
'@chips 16F628A 16F877A 16F1788
'@drive portb0 1000=1 1500=0 period 2000 initial 0
'@expect EDGES = 5
'@expect ALL = 5
'@expect INTCON.4 = 0
'@expect cycles >= 9000
'@expect cycles <= 9400
'@cycles 100000
#chip 16F628A, 4
EDGES = 0
ALL = 0
ON INTERRUPT ExtInt0 CALL EDGE
WAIT UNTIL EDGES = 5
END

SUB EDGE
  EDGES = EDGES + 1
  IF EDGES = 5 THEN INTCON.4 = 0
END SUB

SUB INTERRUPT
  ALL = ALL + 1
END SUB
