X = (A+1)*G(2)
Array/Function G has not been declared
