' ON INTERRUPT, INTOFF and INTON may stand in a SUB as in the main program: the SUB
' starts Timer0's interrupt, the main program masks it around the copy of a word that
' the handler counts up, and waits for ten ticks of 512 cycles.
'@expect TICKS = 10
'@expect word COPY = 2570
'@expect INTCON.7 = 1
'@expect cycles >= 5000
'@expect cycles <= 5800
'@cycles 100000
#chip 16F628A, 4
DIM COUNT AS WORD
DIM COPY AS WORD
TICKS = 0
COUNT = 0
STARTTIMER
WAIT UNTIL TICKS = 10
INTOFF
COPY = COUNT
INTON
END

SUB STARTTIMER
  OPTION_REG = B'10000000'
  ON INTERRUPT Timer0Overflow CALL TICK
END SUB

SUB TICK
  TICKS = TICKS + 1
  COUNT = COUNT + 257
  IF TICKS = 10 THEN INTCON.5 = 0
END SUB
