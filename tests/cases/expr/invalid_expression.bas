' Unary minus is no operator: the statement is reported, not compiled into nonsense.
'@expect error Invalid expression: X = -A
#CHIP 16F84, 4
X = -A
