' Names holding a keyword in the parts of statements: the variable and bounds of a FOR
' (STEPS, TOP, TOTAL, STEPSIZE), the conditions of IF, ELSE IF, DO and LOOP (IFFY,
' THENCE, DONE, UNTILX), a SELECT CASE selector (CASEY), the targets of assignments and
' the names of a SUB and a FUNCTION (ADDTO, NEXTUP) with keyword parameters (ENDV, STEPV).
' Each block still opens and closes at its own keywords, so every value is what the
' lines that ran make it.
'@chips 16F84 16F877A 16F1823
'@expect TOTAL = 40
'@expect TURNS = 5
'@expect DONE = 4
'@expect SELECTED = 20
'@expect THENCE = 1
'@expect ELSEWHERE = 2
'@expect UNTILX = 3
'@expect EXITS = 4
'@expect word ENDING = 504
'@expect SUBTOTAL = 9
'@expect FORMAT = 16
'@expect NEXTVAL = 3
'@expect GOTOS = 1
'@cycles 40000
#chip 16F84, 4
DIM ENDING AS WORD

SUB ADDTO(ENDV)
  SUBTOTAL = SUBTOTAL + ENDV
END SUB

FUNCTION NEXTUP(STEPV)
  NEXTUP = STEPV + STEPV
END FUNCTION

TOP = 2: TOTAL = 0: STEPSIZE = 3: TURNS = 0
FOR STEPS = TOP TO 14 STEP STEPSIZE
  TOTAL = TOTAL + STEPS
  TURNS = TURNS + 1
NEXT STEPS
IFFY = 2
DONE = 0
DO WHILE DONE < 4
  DONE = DONE + 1
LOOP
NEXTVAL = 3
SUBTOTAL = 4
ENDING = 500 + SUBTOTAL
CASEY = 2
SELECT CASE CASEY
  CASE 1: SELECTED = 10
  CASE 2: SELECTED = 20
  CASE ELSE: SELECTED = 30
END SELECT
THENCE = 0
IF IFFY = 2 THEN THENCE = 1 ELSE THENCE = 2
ELSEWHERE = 0
IF NEXTVAL = 4 THEN
  ELSEWHERE = 1
ELSE IF NEXTVAL = 3 THEN
  ELSEWHERE = 2
ELSE
  ELSEWHERE = 3
END IF
UNTILX = 0
DO
  UNTILX = UNTILX + 1
LOOP UNTIL UNTILX = 3
EXITS = 0
FOR K = 1 TO 10
  EXITS = EXITS + 1
  IF EXITS = 4 THEN EXIT FOR
NEXT
ADDTO 5
FORMAT = NEXTUP(8)
GOTOS = 0
GOTO GOTOEND
GOTOS = 2
GOTOEND:
GOTOS = GOTOS + 1
