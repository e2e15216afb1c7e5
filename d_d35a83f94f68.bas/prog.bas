#CHIP 16F84, 4
Delay units not defined! Command:WAIT 5
Delay units not defined! Command:WAIT 1 SECONDS
Delay units not defined! Command:WAIT UNTILX = 1
