#CHIP 16F84, 4
A(1) = B(2)
X = A(3)
