' Nested FOR loops with IF blocks inside: counts the pairs (I, J) of 1..6 x 1..5 by how
' I compares with J, and adds up the products I * J by repeated addition; then loops
' with a STEP, upwards and downwards.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect SAME = 5
'@expect ABOVE = 15
'@expect BELOW = 10
'@expect word PRODUCTS = 315
'@expect INNER = 30
'@expect DOWNS = 4
'@expect LASTI = 1
'@expect FIVES = 50
'@cycles 20000
#chip 16F84, 4
DIM PRODUCTS AS WORD
SAME = 0
ABOVE = 0
BELOW = 0
INNER = 0
PRODUCTS = 0
FOR I = 1 TO 6
  FOR J = 1 TO 5
    INNER += 1
    IF I = J THEN SAME = SAME + 1
    IF I > J THEN
      ABOVE = ABOVE + 1
    END IF
    IF I < J THEN BELOW = BELOW + 1
    ' I * J by adding I, J times
    FOR K = 1 TO J
      PRODUCTS = PRODUCTS + I
    NEXT
  NEXT
NEXT
' loops with a step, upwards and downwards
DOWNS = 0
FOR I = 10 TO 1 STEP -3
  DOWNS = DOWNS + 1
  LASTI = I
NEXT
FIVES = 0
FOR J = 0 TO 20 STEP 5
  FIVES = FIVES + J
NEXT
