#CHIP 16F84, 4
A = X
B = Y
 call SWAP 
Y = B
X = A
Z = 1
