A() = %STRING1%
B = 1
