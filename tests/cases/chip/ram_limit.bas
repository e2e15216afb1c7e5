' #RAM limits the free RAM the compiler may use: 3 bytes for 4 variables.
'@expect error Not enough RAM for all variables: 1 byte missing
#CHIP 16F84, 4
#RAM 3
DIM X AS BYTE
DIM Y AS BYTE
