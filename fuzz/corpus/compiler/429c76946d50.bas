#chip 16F84, 4
A = 5
B = 7
C = 5
D = 200
