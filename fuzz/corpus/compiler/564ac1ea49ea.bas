 call READKEY
SysDoLoop_S1
