' ELSE, ELSE IF and ELSEIF, the one-line IF ... THEN ... ELSE and ENDIF: every value of a
' loop goes down one branch of a chain; a test after the first runs only when it is
' reached (the function counts its calls); chains nested in each other, in loops, with
' word and bit conditions.
'@chips 16F84 16F628A 16F877A 12F675 16F88
'@expect NLOW = 3
'@expect NMID = 2
'@expect NHIGH = 15
'@expect NREST = 6
'@expect CALLS = 21
'@expect ONE1 = 1
'@expect ONE2 = 2
'@expect ONE3 = 6
'@expect ONE4 = 7
'@expect ONE5 = 9
'@expect NEST = 124
'@expect WIDE = 3
'@expect FLAGS = 5
'@expect EMPTY = 4
'@cycles 200000
#chip 16F84, 4
DIM LIST(4)
DIM BIG AS WORD

FUNCTION COUNTED(V)
  CALLS = CALLS + 1
  COUNTED = V
END FUNCTION

LIST(0) = 7
LIST(1) = 50
CALLS = 0
NLOW = 0: NMID = 0: NHIGH = 0: NREST = 0
FOR K = 0 TO 250 STEP 10
  IF K < 30 THEN
    NLOW += 1
  ELSE IF K < LIST(1) THEN
    NMID += 1
  ELSEIF COUNTED(K) > 100 THEN
    NHIGH += 1
  ELSE
    NREST += 1
  END IF
NEXT

IF NLOW = 3 THEN ONE1 = 1 ELSE ONE1 = 2
IF NLOW = 4 THEN ONE2 = 1 ELSE ONE2 = 2
' an IF after THEN takes the ELSE that follows it
IF NMID = 2 THEN IF NHIGH = 1 THEN ONE3 = 5 ELSE ONE3 = 6
IF NMID = 9 THEN IF NHIGH = 1 THEN ONE4 = 5 ELSE ONE4 = 6 ELSE ONE4 = 7
IF NMID = 9 THEN ONE5 = 1 ELSE IF NMID = 2 THEN ONE5 = 9 ELSE ONE5 = 3

NEST = 0
FOR K = 1 TO 5
  IF K = 1 THEN
    NEST = NEST + 1
  ELSE
    IF K = 2 THEN
      NEST = NEST + 10
    ELSE IF K = 3 THEN
      IF NEST = 11 THEN
        NEST = NEST + 100
      ELSE
        NEST = 0
      ENDIF
    ELSE
      J = 0
      DO WHILE J < K
        IF J = 0 THEN
          NEST = NEST + 3
        ELSE NEST = NEST + 1
        END IF
        J = J + 1
      LOOP
    END IF
  END IF
NEXT

WIDE = 0
BIG = 700
FOR K = 1 TO 3
  IF BIG < 300 THEN
    WIDE = WIDE + 100
  ELSE IF BIG > 1000 THEN
    WIDE = WIDE + 50
  ELSE
    WIDE = WIDE + 1
  END IF
NEXT

FLAGS = 5
EMPTY = 0
IF FLAGS.0 THEN
ELSE
  EMPTY = 9
END IF
IF FLAGS.1 THEN
  EMPTY = 8
ELSE:
END IF
IF NOT FLAGS.2 THEN EMPTY = 7 ELSE EMPTY = EMPTY + 4
