DIM Q(6)
DIM P(4)
A = 1
B = 2
C = 3
