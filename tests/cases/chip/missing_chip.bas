' A chip without an include file anywhere cannot be compiled: the #CHIP line is named,
' and so are the known chips whose names are closest to the one written, among those
' the compiler can write code for: the enhanced 16F1939 and the baseline 16F59 are as
' close to 16F999 but not offered.
'@expect error prog.bas:6: Unknown chip 16F999: no include file P16F999.inc was found; did you mean 16F639, 16F689 or 16F690?
#CHIP 16F999, 4
DIM X AS BYTE
