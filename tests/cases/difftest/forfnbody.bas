' Written from a program of the CTest batch with forfnbody on, shrunk.
' mismatch [forfnbody] on the 16F628A: word LW1: expected 27, got 2.
' The end FNR1 is called once, before the loop (27); the body calls FNR1 again, which
' sets its result variable to 0, and the test after each turn reads that variable
' instead of the end's own value, so the loop stops after two turns.
'@expect word LW1 = 27
'@expect BV1 = 0
'@expect FNR1 = 0
'@cycles 500000
#chip 16F628A, 4
DIM LW1 AS WORD
BV1 = 27
FOR LW1 = 1 TO FNR1
  BV1 -= FNR1
NEXT
END

FUNCTION FNR1
  FNR1 = BV1
END FUNCTION
