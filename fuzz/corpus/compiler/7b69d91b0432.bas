#CHIP 16F84, 4
 call SWAP X, Y
Z = 1
