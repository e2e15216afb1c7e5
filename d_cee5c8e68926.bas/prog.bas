#CHIP 16F84, 4
X = 1
Y = 2
Z = 3
