' A table SELECT whose values and results come from the defines of an included file:
' naming them is what brings in the file's start-up routine, which must still run
' although the table's lines are instructions (no other line names the file's defines
' or routines). The second SELECT's selector is an expression.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect TICKS = 42
'@expect word PICKED = 29821
'@expect SECOND = 7
'@expect ONLYHERE = 4
#chip 16F877A, 4
#INCLUDE "counter_lib.h"
DIM PICKED AS WORD
PICKED = 0
FOR K = 0 TO 15
  SELECT CASE K
    CASE COUNTSTEP
      V = COUNTLIMIT
    CASE 4, 5
      V = 1
    CASE 6 TO 8
      V = 2
    CASE ELSE
      V = 3
  END SELECT
  PICKED = PICKED * 2 + V
NEXT
K = 16
SELECT CASE K + 3
  CASE 17
    SECOND = 5
  CASE 18
    SECOND = 6
  CASE 19
    SECOND = 7
  CASE ELSE
    SECOND = 8
END SELECT
' a variable that only a table SELECT names
SELECT CASE K
  CASE 16
    ONLYHERE = 4
  CASE 17
    ONLYHERE = 5
  CASE 18
    ONLYHERE = 6
END SELECT
