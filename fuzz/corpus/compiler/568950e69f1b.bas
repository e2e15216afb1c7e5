#CHIP 16F84, 4
A = 1
B = 1
C = 1
X = 2
