' A function without arguments in the head of a loop tested at the top is called at
' every test (4 + 3 + 3 tests here): DO UNTIL, WHILE, and DO WHILE with another
' function beside it.
'@expect CALLS = 10
'@expect DC1 = 3
'@expect DC2 = 2
'@expect DC3 = 2
#chip 16F628A, 4
CALLS = 0
DC1 = 0
DO UNTIL DC1 > 2 OR COUNTED = 0
  DC1 = DC1 + 1
LOOP
DC2 = 0
WHILE DC2 < 2 AND COUNTED
  DC2 = DC2 + 1
WEND
DC3 = 0
DO WHILE DC3 < 2 AND COUNTED + TWICE(1) > 0
  DC3 = DC3 + 1
LOOP
END

FUNCTION COUNTED
  CALLS = CALLS + 1
  COUNTED = 1
END FUNCTION

FUNCTION TWICE(N)
  TWICE = N + N
END FUNCTION
