' A table of word values: filled from a formula whose values cross 255, read by index
' and summed into a word, sorted with a bubble sort of word comparisons, searched with a
' word condition, handed to SUBs as a word array parameter, and an element used as the
' bound of a FOR loop.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect word TOTAL = 23950
'@expect word SMALLEST = 730
'@expect SWAPS = 45
'@expect ABOVE = 5
'@expect word BIGGEST = 4060
'@expect BIGAT = 9
'@expect word DOUBLED = 2200
'@expect J = 7
'@expect LOWBYTE = 220
'@cycles 200000
#chip 16F84, 4
DIM TABLE(10) AS WORD
DIM TOTAL, SMALLEST, BIGGEST, DOUBLED, PICK AS WORD

SUB LARGESTOF(VALUES() AS WORD, BEST AS WORD, WHERE)
  BEST = 0
  WHERE = 0
  FOR K = 0 TO 9
    IF VALUES(K) > BEST THEN
      BEST = VALUES(K)
      WHERE = K
    END IF
  NEXT
END SUB

SUB DOUBLEIT(VALUES() AS WORD, AT)
  PICK = VALUES(AT)
  VALUES(AT) = PICK + PICK
END SUB

' 730 + 370 * k for k = 0..9: 730 to 4060, then put in descending order
FOR K = 0 TO 9
  PICK = K * 370
  TABLE(K) = PICK + 730
NEXT
' Reverse: exchange element k with element 9 - k for the first half
FOR K = 0 TO 4
  J = 9 - K
  PICK = TABLE(K)
  TABLE(K) = TABLE(J)
  TABLE(J) = PICK
NEXT
TABLE(3) = TABLE(3) + 1
TABLE(3) = TABLE(3) - 1
TOTAL = 0
FOR K = 0 TO 9
  TOTAL = TOTAL + TABLE(K)
NEXT
SWAPS = 0
FOR PASS = 1 TO 9
  FOR K = 0 TO 8
    J = K + 1
    IF TABLE(K) > TABLE(J) THEN
      PICK = TABLE(K)
      TABLE(K) = TABLE(J)
      TABLE(J) = PICK
      SWAPS = SWAPS + 1
    END IF
  NEXT
NEXT
SMALLEST = TABLE(0)
ABOVE = 0
FOR K = 0 TO 9
  IF TABLE(K) > 2500 THEN ABOVE = ABOVE + 1
NEXT
LARGESTOF TABLE(), BIGGEST, BIGAT
DOUBLEIT TABLE(), 1
DOUBLED = TABLE(1)
LOWBYTE = TABLE(9)
' An element as the bound of a loop
TABLE(2) = 7
J = 0
FOR K = 1 TO TABLE(2)
  J = J + 1
NEXT
