' An element of a word array decides a SELECT CASE, a DO loop and a one-line IF in all
' 16 bits: the selector is a word, as for a word variable (a byte selector would hold
' only 220 of 4060 and match no CASE).
'@expect FOUND = 2
'@expect ROUNDS = 3
'@expect HIGHCOUNT = 1
'@expect word SUMMED = 4555
#chip 16F628A, 4
DIM T(3) AS WORD
DIM SUMMED AS WORD
T(0) = 4060
T(1) = 220
T(2) = 275
SELECT CASE T(0)
  CASE 220
    FOUND = 1
  CASE 4060
    FOUND = 2
  CASE ELSE
    FOUND = 3
END SELECT
ROUNDS = 0
SUMMED = 0
DO WHILE T(ROUNDS) > 219
  SUMMED = SUMMED + T(ROUNDS)
  ROUNDS = ROUNDS + 1
  IF ROUNDS = 3 THEN EXIT DO
LOOP
HIGHCOUNT = 0
IF T(2) > 256 THEN HIGHCOUNT = HIGHCOUNT + 1
IF T(1) > 256 THEN HIGHCOUNT = HIGHCOUNT + 1
