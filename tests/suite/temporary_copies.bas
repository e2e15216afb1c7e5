' Results worked out through the compiler's temporaries and then copied into their
' variables: a word shifted into itself and into another word, a byte added to a word
' (the high byte takes the carry) into the same word and into another, a bit copied
' into RAM, into a port and into a port's bit, a copy inside an IF (after a skip), a
' variable that the result's own calculation reads, a loop that reads a temporary on
' its way back, a calculation through a function, and a variable the interrupt
' handler reads; a variable of the program's own whose name begins as the temporaries'
' do is no temporary. The optimiser works on the result in its variable where it can; the
' values must be the same.
'@chips 16F877A 16F628A 16F1788
'@expect word PAT = 0xB54D
'@expect HIGHS = 9
'@expect LASTBIT = 1
'@expect PORTB = 0x03
'@expect word TOTAL = 1266
'@expect word OTHER = 1388
'@expect word COPY = 0x6A9A
'@expect word HALF = 0x5AA6
'@expect word GROWN = 1899
'@expect INSIDE = 1
'@expect OUTSIDE = 0
'@expect SUMS = 100
'@expect FROMFN = 111
'@expect word NOTED = 0x3F
'@expect SYSTEMPERATURE = 6
'@cycles 200000
#chip 16F877A, 4
DIM PAT AS WORD
DIM COPY AS WORD
DIM HALF AS WORD
DIM TOTAL AS WORD
DIM OTHER AS WORD
DIM GROWN AS WORD
DIM NOTED AS WORD
DIM SAMPLES(4)
TRISB = 0
PORTB = 0
PAT = 0xB54D
HIGHS = 0
NOTED = 0
OPTION_REG = B'10001000'
ON INTERRUPT Timer0Overflow CALL TICK
FOR N = 1 TO 16
  BITIN = PAT_H.7
  LASTBIT = PAT_H.7
  PORTB.1 = PAT.2
  HIGHS = HIGHS + BITIN
  PAT = PAT << 1
  IF BITIN = 1 THEN PAT = PAT + 1
NEXT
PORTB.0 = LASTBIT
INTCON.5 = 0
FOR I = 0 TO 3
  SAMPLES(I) = I * 37 + 11
NEXT
TOTAL = 1000
FOR I = 0 TO 3
  TOTAL = TOTAL + SAMPLES(I)
NEXT
OTHER = TOTAL + SAMPLES(3)
COPY = PAT << 1
HALF = PAT >> 1
GROWN = TOTAL + TOTAL / 2
INSIDE = 0
OUTSIDE = 0
IF HIGHS = 9 THEN INSIDE = PAT.0
IF HIGHS = 8 THEN OUTSIDE = PAT.0
SUMS = 0
ACC = 5
FOR K = 1 TO 5
  SUMS = SUMS + ACC + 5
  ACC = ACC + 5
NEXT
FROMFN = TWICE(PAT_H) + 5
SYSTEMPERATURE = 5
SYSTEMPERATURE = SYSTEMPERATURE + 1

FUNCTION TWICE(VALUE)
  TWICE = VALUE + VALUE
END FUNCTION

SUB TICK
  IF BITIN > 1 THEN NOTED = 0x1FF
  NOTED = NOTED OR 0x3F
END SUB
