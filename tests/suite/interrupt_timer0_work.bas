' A Timer0 handler written in BASIC runs while the main program multiplies and divides
' words without pause. The handler multiplies and divides words of its own with the
' same library routines and counts 100 ticks, then switches its source off. Every
' main result and every handler result is checked: an interrupt in the middle of the
' main program's multiplication must leave its working variables as they were.
'@chips 16F628A 16F877A 16F1823 16F1788
'@expect TICKS = 100
'@expect word HWRONG = 0
'@expect word WRONG = 0
'@expect word LASTQ = 3007
'@expect word ROUNDS > 10
'@expect INTCON.5 = 0
'@cycles 1500000
#chip 16F628A, 4
DIM A AS WORD
DIM PR AS WORD
DIM Q AS WORD
DIM WRONG AS WORD
DIM ROUNDS AS WORD
DIM LASTQ AS WORD
DIM HW AS WORD
DIM HWRONG AS WORD
' Timer0 on the instruction clock, prescaler 1:8: a tick every 2048 cycles
OPTION_REG = B'10000010'
TICKS = 0
WRONG = 0
HWRONG = 0
ROUNDS = 0
ON INTERRUPT Timer0Overflow CALL TICK
DO
  FOR K = 1 TO 10
    A = K * 300 + 7
    PR = A * 3
    Q = PR / 3
    IF Q <> A THEN WRONG = WRONG + 1
    IF PR - Q <> A * 2 THEN WRONG = WRONG + 1
  NEXT
  LASTQ = Q
  ROUNDS = ROUNDS + 1
LOOP UNTIL TICKS = 100
END

SUB TICK
  TICKS = TICKS + 1
  HW = TICKS * 300
  IF HW / 300 <> TICKS THEN HWRONG = HWRONG + 1
  HB = TICKS * 2
  IF HB / 2 <> TICKS THEN HWRONG = HWRONG + 1
  IF TICKS = 100 THEN INTCON.5 = 0
END SUB
