' Two operands with only blanks between them are reported with the statement, in
' assignments, destinations and conditions: an unknown word (there is no DIV) is no
' operator, and the blanks do not glue the words into one name.
'@expect error Invalid expression, no operator between X and DIV: Y = X DIV 5
'@expect error Invalid expression, no operator between A and BB: Y = A BB
'@expect error Invalid expression, no operator between C and D: C D = 5
'@expect error Invalid expression, no operator between X and DIV: X DIV 5 = 0
'@expect error Invalid expression, no operator between A and BB: A BB
#CHIP 16F84, 4
X = 7
A = 1
BB = 2
Y = X DIV 5
Y = A BB
C D = 5
IF X DIV 5 = 0 THEN Y = 1
WAIT UNTIL A BB
