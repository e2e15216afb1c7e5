' A chip without an include file anywhere cannot be compiled: the #CHIP line is named,
' and so are the known chips whose names are closest to the one written.
'@expect error prog.bas:4: Unknown chip 16F999: no include file P16F999.inc was found; did you mean
#CHIP 16F999, 4
DIM X AS BYTE
