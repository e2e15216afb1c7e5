#CHIP 16F84, 4
Invalid array declaration: DIM A(0). The size must be a number of at least 1
Invalid array declaration: DIM B(N). The size must be a number of at least 1
Invalid array declaration: DIM (5). The size must be a number of at least 1
