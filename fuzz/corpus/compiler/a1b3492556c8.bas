 call SWAP X, Y
Z = 1
