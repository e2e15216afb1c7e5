' A program that names no chip is refused, naming its main file, instead of looking
' for an include file without a name.
'@expect error No #CHIP line in prog.bas: the program must name its chip
X = 1
PORTB = X
