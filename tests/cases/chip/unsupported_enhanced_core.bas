' The enhanced 14-bit core (banks chosen by BSR) is refused at the #CHIP line.
'@expect error prog.bas:4: The 16F1827 is not supported: it has the enhanced 14-bit core (banks chosen by BSR)
' a comment line between
#CHIP 16F1827, 4
X = 1
