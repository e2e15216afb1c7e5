DHOUR_START
SysWaitTempM = 60
Delay_M
 decfsz SysWaitTempH, F
 goto DHOUR_START
