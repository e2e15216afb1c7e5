#CHIP 16F84, 4
DIMX AS WORD
dim x as word
