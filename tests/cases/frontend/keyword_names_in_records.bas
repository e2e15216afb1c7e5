' Names that begin with a keyword stay names in the statements read from their records:
' ONION and INTONE beside ON INTERRUPT and INTON, DIMMER and CASEY in one DIM list, CASE
' items naming constants TOTAL and ISLAND, and the label GOTOEND.
'@expect TICKS > 0
'@expect ONION = 7
'@expect INTONE = 5
'@expect word DIMMER = 300
'@expect word CASEY = 2
'@expect R = 12
'@expect S = 3
'@cycles 200000
#chip 16F84, 4
#define TOTAL 4
#define ISLAND 9
DIM DIMMER, CASEY AS WORD
OPTION_REG = B'10000000'
TICKS = 0
ONION = 7
INTONE = 5
ON INTERRUPT Timer0Overflow CALL TICK
DIMMER = 300
CASEY = 2
K = 4
SELECT CASE K
  CASE 1, ISLAND
    R = 11
  CASE 2 TO 3, TOTAL
    R = 12
  CASE IS > 200
    R = 13
  CASE ELSE
    R = 14
END SELECT
S = 0
DO UNTIL TICKS > 0
  S = 3
LOOP
GOTO GOTOEND
S = 4
GOTOEND:
INTOFF
END

SUB TICK
  TICKS = TICKS + 1
END SUB
