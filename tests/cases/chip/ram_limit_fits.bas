' With #RAM 4 the same variables fit into the first four free bytes.
'@expect asm Y_H equ 15
'@expect Y_H = 9
#CHIP 16F84, 4
#RAM 4
DIM X AS BYTE
DIM Y AS BYTE
MOVLW 9
MOVWF Y_H
