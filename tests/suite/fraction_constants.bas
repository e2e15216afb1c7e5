' A number written with a fraction is rounded to a whole number where the code needs
' it (a half goes to the even number: 2.5 is 2, 1.5 is 2, 3.7 is 4), in every kind of
' statement, as it is in 16-bit ones; gpasm is never handed a "2.5".
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect X1 = 2
'@expect X2 = 7
'@expect X3 = 1
'@expect X4 = 3
'@expect word WV = 4
'@expect C1 = 1
'@expect C2 = 1
'@cycles 20000
#chip 16F84, 4
DIM WV AS WORD
BB = 5
X1 = 2.5
X2 = 2.5 + BB
X3 = BB - 3.7
FLAGS = 4
X4 = FLAGS.2 + 1.5
WV = 3.7
C1 = 0
C2 = 0
IF BB > 2.5 THEN C1 = 1
IF 1.5 = BB - 3 THEN C2 = 1
