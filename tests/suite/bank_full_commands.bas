' Bank 0 filled by an array declared first, as in bank_full.bas, with the commands
' whose working variables the compiler makes itself: array and string parameters
' (their handlers), strings, timed waits, a DO loop on a word, SET and ROTATE on a
' variable, nested function calls and a combined condition.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect D1 = 3
'@expect D2 = 4
'@expect SLEN = 2
'@expect FIRST = 72
'@expect N0 = 3
'@expect N1 = 66
'@expect word WCOUNT = 1000
'@expect word WSTEP = 4
'@expect BITS = 18
'@expect RR = 6
'@expect T = 1
'@expect K = 12
'@cycles 100000
#chip 16F628A, 4
DIM BIG(90)
DIM NAME AS STRING * 8
DIM VALS(6)
DIM WCOUNT AS WORD
DIM WSTEP AS WORD
SUB FILLBUF(ARR(), COUNT)
  ARR(1) = COUNT
  ARR(2) = COUNT + 1
END SUB
SUB SAY(TEXT())
  SLEN = TEXT(0)
  FIRST = TEXT(1)
END SUB
FUNCTION ADDUP(X1, X2)
  ADDUP = X1 + X2
END FUNCTION
BIG(0) = 1
FILLBUF VALS(), 3
D1 = VALS(1)
D2 = VALS(2)
SAY "Hi"
NAME = "Bye"
N0 = NAME(0)
N1 = NAME(1)
WAIT 2 ms
WAIT 30 us
WCOUNT = 0
WSTEP = 0
DO WHILE WCOUNT < 1000
  WCOUNT = WCOUNT + 250
  WSTEP = WSTEP + 1
LOOP
BITS = 0
SET BITS.3 ON
SET BITS.0 ON
SET STATUS.C 0
ROTATE BITS LEFT
RR = ADDUP(ADDUP(1, 2), 3)
T = 0
IF RR = 6 AND BITS = 18 THEN T = 1
K = 0
FOR I = 1 TO 5
  IF I <> 3 THEN K = K + I
NEXT
