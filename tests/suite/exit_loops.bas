' EXIT DO and EXIT FOR leave the innermost loop of their kind, from inside IF, ELSE and
' SELECT blocks and nested loops of the other kind; the loop variable keeps the value it
' had when the loop was left.
'@chips 16F84 16F628A 16F877A 12F675 16F88
'@expect ENDLESS = 6
'@expect TOPS = 4
'@expect BOTTOMS = 9
'@expect FOUND = 7
'@expect LEFTAT = 7
'@expect INNERS = 12
'@expect OUTERS = 4
'@expect MIXED = 33
'@expect CASES = 3
'@expect WORDSTOP = 5
'@cycles 200000
#chip 16F84, 4
DIM NUMS(10)
DIM BIGSUM, BIGI AS WORD

ENDLESS = 0
DO
  ENDLESS = ENDLESS + 1
  IF ENDLESS = 6 THEN EXIT DO
LOOP

TOPS = 0
DO WHILE TOPS < 100
  IF TOPS > 3 THEN
    EXIT DO
  ELSE
    TOPS = TOPS + 1
  END IF
LOOP

BOTTOMS = 0
DO
  BOTTOMS = BOTTOMS + 3
  IF BOTTOMS > 8 THEN EXIT DO
  BOTTOMS = BOTTOMS + 0
LOOP UNTIL BOTTOMS > 200

FOR I = 0 TO 9
  NUMS(I) = I * 3
NEXT
FOUND = 0
FOR I = 0 TO 9
  IF NUMS(I) = 21 THEN
    FOUND = I
    EXIT FOR
  END IF
NEXT
LEFTAT = I

' EXIT FOR in the inner FOR leaves only it; EXIT DO inside a FOR leaves the DO
INNERS = 0
OUTERS = 0
FOR I = 1 TO 4
  OUTERS = OUTERS + 1
  FOR J = 1 TO 10
    IF J > 3 THEN EXIT FOR
    INNERS = INNERS + 1
  NEXT
NEXT
MIXED = 0
DO
  FOR J = 1 TO 100
    MIXED = MIXED + 11
    IF MIXED > 30 THEN EXIT DO
  NEXT
LOOP
' EXIT FOR from a SELECT inside the loop
CASES = 0
FOR I = 1 TO 200
  SELECT CASE I
    CASE 1, 2
      CASES = CASES + 1
    CASE 3
      CASES = CASES + 1
      EXIT FOR
  END SELECT
NEXT
' a word loop counting down
BIGSUM = 0
FOR BIGI = 1000 TO 1 STEP -1
  BIGSUM = BIGSUM + BIGI
  IF BIGSUM > 4000 THEN EXIT FOR
NEXT
WORDSTOP = 1000 - BIGI + 1
