' The baseline chips with the 12-bit core are refused at the #CHIP line.
'@expect error prog.bas:3: The 10F200 is not supported: it has the 12-bit baseline core (no PCLATH)
#CHIP 10F200, 4
X = 1
