#CHIP 16F84, 4
X = F(2)
Array/Function F has not been declared
