' The ends of routines when optimising: a SUB whose last statement calls another SUB
' jumps to it instead (the other's return goes back to the first's caller), on several
' call levels and from routines called many times; a call that a skip guards keeps its
' return for the way that skips it; and a WAIT's padding jumps ($+1) keep what follows.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect A = 12
'@expect B = 6
'@expect C = 4
'@expect LEVELS = 30
'@expect GUARDED = 5
'@expect WAITED = 2
'@expect asm goto ADDC
'@cycles 200000
#chip 16F877A, 4
A = 0
B = 0
C = 0
LEVELS = 0
GUARDED = 0
FOR N = 1 TO 3
  ADDA
  ADDA
  DEEP
  DEEP
NEXT
FOR N = 1 TO 2
  MAYBE
  MAYBE
NEXT
GUARDED = GUARDED + 1
WAITED = 0
WAIT 7 us
WAITED = WAITED + 1
WAIT 3 ms
WAITED = WAITED + 1

SUB ADDA
  A = A + 2
  ADDB
END SUB

SUB ADDB
  B = B + 1
  ADDC
END SUB

SUB ADDC
  IF B.0 = 0 THEN C = C + 1
END SUB

SUB DEEP
  LEVELS = LEVELS + 5
  DEEPER
END SUB

SUB DEEPER
  LEVELS = LEVELS + 0
  B = B + 0
END SUB

SUB MAYBE
  GUARDED = GUARDED + 1
  IF GUARDED.2 = 1 THEN ADDC
END SUB
