' With #RAM 4 the same four byte variables fit into the first four free bytes, one
' byte each.
'@expect asm A1 equ 12
'@expect asm A4 equ 15
'@expect A1 = 7
'@expect A4 = 9
#CHIP 16F84, 4
#RAM 4
DIM A1 AS BYTE
DIM A2 AS BYTE
DIM A3 AS BYTE
DIM A4 AS BYTE
A1 = 7
A2 = 8
A3 = 10
A4 = 9
