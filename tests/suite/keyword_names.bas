' Names that hold a keyword (DIFF holds IF, STRENGTHEN holds THEN, GOTOEND begins with
' GOTO) are ordinary names and labels: keywords count as whole words only. A one-line
' IF, a block IF written on one line and REM after a colon are still read as such.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect STRENGTHEN = 2
'@expect DIFF = 3
'@expect IFFY = 5
'@expect THENCE = 5
'@expect NEXTVAL = 7
'@expect ENDIFLAG = 1
'@expect FORMAT = 8
'@expect DOIT = 9
'@expect LOOPY = 10
'@expect WAITER = 11
'@expect SUBTOTAL = 12
'@expect CALLER = 13
'@expect DONE = 14
'@expect REMAINDER = 15
'@expect SETTING = 17
'@expect DIRECTION = 18
'@expect POTATO = 19
'@expect ROTATED = 20
'@expect ENDING = 21
'@expect LETTER = 22
'@expect DIMMER = 23
'@expect WHILEX = 24
'@expect WENDY = 25
'@expect EXITS = 26
'@expect GOTOCOUNT = 27
'@expect FUNCTIONAL = 28
'@expect PULSEOUTS = 29
'@expect RETURNED = 11
'@expect SKIPPED = 0
'@cycles 20000
#chip 16F84, 4
STRENGTHEN = 2
DIFF = STRENGTHEN + 1
IFFY = 4
THENCE = 5
IF THENCE = 5 THEN IFFY = IFFY + 1
IF DIFF = 3 THEN
  NEXTVAL = 7
END IF
ENDIFLAG = 0
IF IFFY = 5 THEN: ENDIFLAG = 1: END IF
FORMAT = 8
DOIT = 9
LOOPY = 10
WAITER = 11
SUBTOTAL = 12
CALLER = 13
DONE = 14
REMAINDER = 15: REM REMAINDER = 99
SETTING = 17
DIRECTION = 18
POTATO = 19
ROTATED = 20
ENDING = 21
LETTER = 22
DIMMER = 23
WHILEX = 24
WENDY = 25
EXITS = 26
GOTOCOUNT = 27
FUNCTIONAL = 28
PULSEOUTS = 29
RETURNED = 0
SKIPPED = 0
GOTO GOTOEND
SKIPPED = 1
GOTOEND:
GOSUB GOSUBTASK
GOSUB RETURNTASK
GOTO DONEALL
SKIPPED = 2
GOSUBTASK:
RETURNED = RETURNED + 1
RETURN
RETURNTASK:
RETURNED = RETURNED + 10
RETURN
DONEALL:
