' The calls of a line are made from left to right, as they are written, before the rest
' of the line is worked out, whatever the order the functions stand in: in an
' assignment, a condition, over the arguments of a SUB call and in a SUB's body; the
' calls in a function's argument come before the function's own call. Each function
' appends its digit to CNT and returns CNT, so CNT tells the order of the calls. In the
' head of a DO WHILE every call is made at each test, also one without arguments
' written before one with arguments.
'@expect CNT1 = 21
'@expect R1 = 23
'@expect OK = 1
'@expect CNT2 = 21
'@expect P1SEEN = 3
'@expect P2SEEN = 21
'@expect CNT3 = 23
'@expect R3 = 25
'@expect CNT4 = 213
'@expect R4 = 236
'@expect CNT5 = 21
'@expect R5 = 23
'@expect N = 4
'@expect KA = 5
'@expect KB = 5
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@cycles 20000
#chip 16F628A, 4
CNT = 0
R1 = FB + FA
CNT1 = CNT
CNT = 0
IF FB + FA = 23 THEN OK = 1
CNT = 0
SHOWTWO(FB + 1, 0 OR FA)
CNT2 = CNT
CNT = 0
R3 = FC(FB)
CNT3 = CNT
CNT = 0
R4 = FB + FA + FC(0)
CNT4 = CNT
CNT = 0
INSUB
CNT5 = CNT
KA = 0
KB = 0
N = 0
DO WHILE NEXTB + NEXTA(1) < 10
  N = N + 1
LOOP
END

FUNCTION NEXTA(STEPA)
  KA = KA + STEPA
  NEXTA = KA
END FUNCTION

FUNCTION NEXTB
  KB = KB + 1
  NEXTB = KB
END FUNCTION

FUNCTION FC(X)
  CNT = CNT * 10 + 3
  FC = X + CNT
END FUNCTION

FUNCTION FA
  CNT = CNT * 10 + 1
  FA = CNT
END FUNCTION

FUNCTION FB
  CNT = CNT * 10 + 2
  FB = CNT
END FUNCTION

SUB SHOWTWO(P1, P2)
  P1SEEN = P1
  P2SEEN = P2
END SUB

SUB INSUB
  R5 = FB + FA
END SUB
