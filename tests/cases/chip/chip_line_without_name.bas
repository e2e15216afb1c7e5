' A #CHIP line with nothing before its comma names no chip: the error names that line,
' not a missing #CHIP.
'@expect error prog.bas:4: #CHIP names no chip: write the chip and its clock, as in #chip 16F84, 4
#CHIP , 4
X = 1
