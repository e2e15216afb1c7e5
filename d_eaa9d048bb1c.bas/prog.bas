X = 1
Y = 2
Z = 3
LABEL:
A() = %STRING1%
B() = %STRING2%
C() = %STRING3%
D = 1
X = 1
MOVWF Y
X = 1
Y = 2
