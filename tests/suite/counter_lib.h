' A small library for the suite: its start-up routine sets the counters up before the
' main program runs, and its defines give the limits. Used by include_startup.bas.
#STARTUP INITCOUNTERS
#DEFINE COUNTLIMIT 12
#DEFINE COUNTSTEP 3
#DEFINE STARTVALUE = 40 + 2

SUB INITCOUNTERS
  TICKS = STARTVALUE
  LAPS = 0
END SUB

SUB COUNTUP
  TICKS = TICKS + COUNTSTEP
  LAPS = LAPS + 1
END SUB
