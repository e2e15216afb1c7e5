' A chip without an include file anywhere cannot be compiled.
'@expect error Chip definition files could not be found!
#CHIP 16F999, 4
DIM X AS BYTE
