' A GOTO or GOSUB to a label the program does not have is reported with the statement
' and the label, instead of leaving gpasm an undefined symbol.
'@expect error GOTO to a label that does not exist: NOWHERE in GOTO NOWHERE
'@expect error GOSUB to a label that does not exist: NOSUCH in GOSUB NOSUCH
#chip 16F84, 4
X = 1
GOSUB NOSUCH
GOTO NOWHERE
NOWHER:
X = 2
