' Written from a program of kestrel_difftest --seed 1 (an early run), shrunk.
' mismatch [callspacearg, fnarg] on the 16F877A: word FNR1: expected 3, got 1.
' The argument FNR1 (1) of a SUB is a function call; its result is copied back from the
' parameter after the call, as if it were a variable.
'@expect word FNR1 = 3
'@expect word SUBR1P1 = 1
'@expect word FNR1P1 = 1
#chip 16F877A, 4
DIM FNR1 AS WORD
SUBR1 FNR1 (1)
END

SUB SUBR1(SUBR1P1 AS WORD)
  SUBR1P1 = 1
END SUB

FUNCTION FNR1(FNR1P1 AS WORD)
  FNR1 = 3
END FUNCTION
