' An included file with a start-up routine and defines: the routine runs before the
' main program (TICKS starts at 42), the defines set the loop's limit and step, and a
' routine of the file is called in a loop.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect TICKS = 78
'@expect LAPS = 12
'@expect FIRSTSEEN = 42
'@expect LIMITSEEN = 12
'@cycles 20000
#chip 16F84, 4
#include "counter_lib.h"
FIRSTSEEN = TICKS
LIMITSEEN = COUNTLIMIT
FOR I = 1 TO COUNTLIMIT
  COUNTUP
NEXT
