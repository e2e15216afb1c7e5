' Strings whose every use goes with its lines: one in an #IFDEF block that is left out,
' one in a SUB that is never called. Their tables go with them, and the strings that
' are used, before and after them, still read right.
'@chips 16F84 16F877A 16F1823
'@expect FIRSTLEN = 2
'@expect FIRSTCH = 79
'@expect LASTLEN = 3
'@expect LASTCH = 89
'@expect CALLEDLEN = 4
'@cycles 20000
#chip 16F84, 4
DIM TEXT AS STRING * 6

SUB NEVERCALLED
  TEXT = "NEVER"
END SUB

SUB CALLED
  TEXT = "CALL"
  CALLEDLEN = TEXT(0)
END SUB

TEXT = "OK"
FIRSTLEN = TEXT(0)
FIRSTCH = TEXT(1)
#IFDEF NOT_DEFINED_ANYWHERE
TEXT = "LEFT OUT"
#ENDIF
CALLED
TEXT = "BYE"
LASTLEN = TEXT(0)
LASTCH = TEXT(2)
