X = F(2)
Array/Function F has not been declared
