' #RAM limits the free RAM the compiler may use: 3 bytes for 4 byte variables.
'@expect error Not enough RAM for all variables: 1 byte missing
#CHIP 16F84, 4
#RAM 3
DIM A1 AS BYTE
DIM A2 AS BYTE
DIM A3 AS BYTE
DIM A4 AS BYTE
