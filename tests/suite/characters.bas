' Character constants: a one-character string where a number is read is the code of
' the character, in assignments, conditions, CASE lists and ranges; a string or an array
' given a text still gets the text. Letter case is kept, also for the second literal of
' a line.
'@chips 16F84 16F628A 16F877A 12F675 16F88
'@expect CH = 65
'@expect HIT = 1
'@expect LOWER = 97
'@expect DIGIT = 53
'@expect KIND = 2
'@expect SECOND = 7
'@expect LENGTH = 12
'@expect DIGITS = 5
'@expect UPPERS = 3
'@expect OTHERS = 2
'@expect BLANK = 32
'@cycles 100000
#chip 16F84, 4
DIM TEXT(13)
CH = "A"
HIT = 0
IF CH = "A" THEN HIT = 1
SECOND = 0
IF CH = "a" OR CH = "b" THEN SECOND = 9
IF CH <> "a" AND CH = "A" THEN SECOND = 7
LOWER = "a"
DIGIT = "0" + 5
BLANK = " "
SELECT CASE CH
  CASE "0" TO "9"
    KIND = 1
  CASE "A" TO "Z"
    KIND = 2
  CASE ELSE
    KIND = 3
END SELECT
TEXT() = "K2 a9B7-x1Q0"
LENGTH = TEXT(0)
DIGITS = 0: UPPERS = 0: OTHERS = 0
FOR I = 1 TO LENGTH
  SELECT CASE TEXT(I)
    CASE "0" TO "9"
      DIGITS = DIGITS + 1
    CASE "A" TO "Z"
      UPPERS = UPPERS + 1
    CASE "a", "b", "x"
    CASE ELSE
      OTHERS = OTHERS + 1
  END SELECT
NEXT
