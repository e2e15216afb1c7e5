' A function of a word parameter with a word result, used in an assignment and in the
' head of a DO WHILE loop whose body changes the argument: the function is evaluated
' with the new argument on every test.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect word BIGSUM = 601
'@expect word START = 1000
'@expect K = 7
'@cycles 50000
#chip 16F84, 4
DIM BIGSUM AS WORD
DIM TWICE AS WORD
DIM START AS WORD
FUNCTION TWICE(TV AS WORD)
  TWICE = TV + TV
END FUNCTION
START = 300
BIGSUM = TWICE(START) + 1
K = 0
DO WHILE TWICE(START) < 2000
  START = START + 100
  K = K + 1
LOOP
