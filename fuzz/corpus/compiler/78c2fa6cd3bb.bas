A = X
B = Y
 call SWAP 
Y = B
X = A
Z = 1
