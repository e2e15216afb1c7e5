' SELECT CASE with single values, lists, ranges, IS comparisons and CASE ELSE: every
' value of a loop lands in the first CASE that matches. The selector is evaluated once
' (the function counts its calls), may be a word or an array element, and SELECT blocks
' nest in each other and in IF blocks.
'@chips 16F84 16F628A 16F877A 12F675 16F88
'@expect ZERO = 1
'@expect ODDS = 1
'@expect RANGE = 3
'@expect BIG = 11
'@expect SMALL = 2
'@expect OTHER = 34
'@expect CALLS = 4
'@expect PICKED = 23
'@expect WIDE = 131
'@expect INNER = 21
'@expect NONE = 0
'@expect KINDS = 3
'@cycles 300000
#chip 16F84, 4
DIM TABLE(3)
DIM WV AS WORD

FUNCTION NEXTONE
  CALLS = CALLS + 1
  NEXTONE = CALLS
END FUNCTION

ZERO = 0: ODDS = 0: RANGE = 0: BIG = 0: SMALL = 0: OTHER = 0
FOR K = 0 TO 255 STEP 5
  SELECT CASE K
    CASE 0
      ZERO += 1
    CASE 1, 3, 5, 7
      ODDS += 1
    CASE 10 TO 20
      RANGE += 1
    CASE IS > 200
      BIG += 1
    CASE IS <= 30
      SMALL += 1
    CASE ELSE
      OTHER += 1
  END SELECT
NEXT

' evaluated once: the function runs once for each SELECT
CALLS = 0
PICKED = 0
FOR N = 1 TO 4
  SELECT CASE NEXTONE
    CASE 1
      PICKED = PICKED + 1
    CASE 2
      PICKED = PICKED + 2
    CASE 3, 4
      PICKED = PICKED + 10
  END SELECT
NEXT

' a word selector, word ranges; an array element selector in a nested SELECT
TABLE(0) = 4: TABLE(1) = 9: TABLE(2) = 4
WIDE = 0
INNER = 0
FOR N = 0 TO 2
  WV = N * 300 + 100
  SELECT CASE WV
    CASE 100
      WIDE = WIDE + 1
      SELECT CASE TABLE(N)
        CASE 4
          INNER = INNER + 1
        CASE ELSE
          INNER = INNER + 100
      END SELECT
    CASE 256 TO 511
      WIDE = WIDE + 10
      IF N = 1 THEN
        SELECT CASE TABLE(N) + 1
          CASE IS < 10
            INNER = INNER + 50
          CASE 10
            INNER = INNER + 20
        END SELECT
      END IF
    CASE IS >= 700, 5
      WIDE = WIDE + 120
  END SELECT
NEXT

' no CASE matches and there is no CASE ELSE: nothing runs
NONE = 0
SELECT CASE ZERO
  CASE 7, 8
    NONE = 1
  CASE IS > 1
    NONE = 2
END SELECT

' the cases may be constant expressions, the selector an expression
KINDS = 0
SELECT CASE ODDS + RANGE
  CASE 2 * 2
    KINDS = 3
  CASE 4
    KINDS = 4
END SELECT
