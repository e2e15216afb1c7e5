' A GOTO to a label the program does not have is reported with the statement and the
' label, instead of leaving gpasm an undefined symbol.
'@expect error GOTO to a label that does not exist: NOWHERE in GOTO NOWHERE
#chip 16F84, 4
X = 1
GOTO NOWHERE
NOWHER:
X = 2
