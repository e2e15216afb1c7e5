' A FOR loop whose end value or step is a function call, with the same function called
' in the body: the loop runs to the end value (and by the step) that the FOR line
' computed, although the body's calls change the function's result variable. In the
' main program and in a SUB, for a byte and for a word function.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect RUNS = 5
'@expect LAST = 22
'@expect word WRUNS = 12
'@expect word WI = 1200
'@expect STEPRUNS = 4
'@expect SUBRUNS = 7
'@cycles 100000
#chip 16F84, 4
DIM WRUNS AS WORD
DIM WI AS WORD
DIM HUNDREDS AS WORD
FUNCTION LIM(LA)
  LIM = LA + 2
END FUNCTION
FUNCTION HUNDREDS(HN)
  HUNDREDS = HN * 100
END FUNCTION
SUB COUNTINSUB
  SUBRUNS = 0
  FOR J = 1 TO LIM(5)
    SUBRUNS = SUBRUNS + 1
    LAST = LIM(20)
  NEXT
END SUB
RUNS = 0
FOR I = 1 TO LIM(3)
  RUNS = RUNS + 1
  LAST = LIM(20)
NEXT
WRUNS = 0
FOR WI = 100 TO HUNDREDS(12) STEP 100
  WRUNS = WRUNS + 1
  WV = HUNDREDS(50)
NEXT
STEPRUNS = 0
FOR K = 1 TO 10 STEP LIM(1)
  STEPRUNS = STEPRUNS + 1
  LAST = LIM(20)
NEXT
COUNTINSUB
