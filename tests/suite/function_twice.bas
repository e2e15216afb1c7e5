' A word function used twice in one line: the first result is kept in a word copy while
' the second call runs, in an assignment, in an IF condition (which reads the copy as a
' word too), in a LOOP UNTIL condition and in a SUB.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect word SUMMED = 600
'@expect ISSIX = 1
'@expect ISBIG = 1
'@expect word INSUB = 1100
'@expect word LOOPED = 500
'@cycles 100000
#chip 16F84, 4
DIM HUNDREDS AS WORD
DIM SUMMED AS WORD
DIM INSUB AS WORD
DIM LOOPED AS WORD
FUNCTION HUNDREDS(HN)
  HUNDREDS = HN * 100
END FUNCTION
SUB ADDINSUB
  INSUB = HUNDREDS(5) + HUNDREDS(6)
END SUB
SUMMED = HUNDREDS(3) + HUNDREDS(3)
ISSIX = 0
IF HUNDREDS(3) + HUNDREDS(3) = 600 THEN ISSIX = 1
ISBIG = 0
IF HUNDREDS(2) < HUNDREDS(3) THEN ISBIG = 1
ADDINSUB
LOOPED = 0
DO
  LOOPED = LOOPED + 100
LOOP UNTIL HUNDREDS(2) + HUNDREDS(3) = LOOPED
