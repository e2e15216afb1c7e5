' A function call given as a SUB argument is an expression: its result variable is not
' overwritten by the parameter after the call, with or without arguments, while inside
' the function's own body its name is the result variable, copied back as any variable.
' A bracket after a SUB's name that closes at the end of the line encloses the argument
' list (a lone variable in it is copied back), one that closes earlier the argument.
'@expect SEVEN = 7
'@expect ADD = 3
'@expect word WADD = 1003
'@expect R = 9
'@expect V = 9
'@expect V2 = 4
'@expect ORDER = 9
'@cycles 20000
#chip 16F84, 4
DIM WADD AS WORD
SETP SEVEN
SETP ADD(1, 2)
SETWP WADD(1000, 3)
R = OWN
V = 4
SETP (V)
V2 = 4
SETTWO (V2), 1
ORDER = 0
SETP ORDER
END

SUB SETP(P)
  P = 9
END SUB

SUB SETWP(WP AS WORD)
  WP = 500
END SUB

SUB SETTWO(P1, P2)
  P1 = 9
  P2 = 9
END SUB

FUNCTION SEVEN
  SEVEN = 7
END FUNCTION

FUNCTION ADD(X1, X2)
  ADD = X1 + X2
END FUNCTION

FUNCTION WADD(W1 AS WORD, W2)
  WADD = W1 + W2
END FUNCTION

FUNCTION OWN
  OWN = 1
  SETP OWN
END FUNCTION
