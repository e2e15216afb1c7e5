' Nested FOR, DO and IF blocks whose bodies assign names that begin with a block
' keyword (NEXTVAL, FORMAT, LOOPY, DOWN, DONE, ENDIFFY): every block closes at its own
' NEXT, LOOP or END IF, so each counter ends at the number of times its line ran.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect NEXTVAL = 3
'@expect FORMAT = 6
'@expect ENDIFFY = 3
'@expect DONE = 7
'@expect LOOPY = 6
'@expect TOTAL = 6
'@cycles 20000
#chip 16F84, 4
TOTAL = 0
LOOPY = 0
NEXTVAL = 0
ENDIFFY = 0
FORMAT = 0
DONE = 0
FOR I = 1 TO 3
  NEXTVAL = NEXTVAL + 1
  FOR J = 1 TO 2
    FORMAT = FORMAT + 1
    IF J = 2 THEN
      ENDIFFY = ENDIFFY + 1
      IF I = 3 THEN
        DONE = 7
      END IF
    END IF
  NEXT
  DOWN = 0
  DO
    LOOPY = LOOPY + 1
    DOWN = DOWN + 1
    DO WHILE DOWN < 3
      DOWN = DOWN + 1
      TOTAL = TOTAL + 1
    LOOP
  LOOP UNTIL DOWN >= 4
NEXT I
END
