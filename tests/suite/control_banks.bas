' ELSE IF chains, SELECT CASE, EXIT, MOD, shifts and character constants nested in each
' other, with the program's variables in bank 1 and above (an array declared first
' fills bank 0) and a bank-0 array and bank-1 registers (TRISB, PR2) read and written
' between them: every test, jump and label must select the right bank, also after an
' EXIT and at the end of a chain.
'@chips 16F628A 16F877A 16F88
'@expect SMALLS = 12
'@expect MIDDLES = 9
'@expect BIGS = 9
'@expect TENS = 2
'@expect FILLS = 30
'@expect word TOTAL = 1825
'@expect STOPPEDAT = 29
'@expect KINDS = 213
'@expect PR2 = 5
'@expect TRISB = 0x0F
'@expect PICKED = 2
'@expect word SHIFTED = 4800
'@expect REMAIN = 5
'@expect LETTERS = 2
'@cycles 600000
#chip 16F877A, 4
DIM FILL(90)
DIM TOTAL, SHIFTED AS WORD
DIM WORDSTEP AS WORD
SMALLS = 0: MIDDLES = 0: BIGS = 0: TENS = 0: FILLS = 0
TOTAL = 0
TRISB = 0x0F
PR2 = 0
FOR I = 0 TO 40
  FILL(I) = I MOD 7
  SELECT CASE I
    CASE IS < 12
      SMALLS = SMALLS + 1
      IF FILL(I) = 0 THEN
        TENS = TENS + 1
      ELSE IF FILL(I) > 5 THEN
        PR2 = PR2 + 1
      END IF
    CASE 12 TO 20
      MIDDLES = MIDDLES + 1
    CASE ELSE
      IF I > 29 THEN
        EXIT FOR
      ELSEIF I MOD 10 = 0 THEN
        TENS = TENS + 1
      ELSE
        BIGS = BIGS + 1
      END IF
  END SELECT
  FILLS = FILLS + 1
  TOTAL = TOTAL + (I << 3) >> 1 + FILL(I)
NEXT
STOPPEDAT = I - 1
' the SELECT reads the register once; a bank-1 register between bank-0 elements
KINDS = 0
DO
  SELECT CASE TRISB
    CASE 0x0F
      KINDS = KINDS + 100
      TRISB = 0x1F
    CASE 0x1F
      KINDS = KINDS + 10
      TRISB = 0x0F
      PR2 = PR2 + FILL(3) + 1
      EXIT DO
  END SELECT
  KINDS = KINDS + FILL(1) + 2
LOOP
KINDS = KINDS + 100
PICKED = 0
WORDSTEP = 300
FOR J = 1 TO 5
  IF WORDSTEP >> 2 = 75 AND J = 2 THEN
    PICKED = J
  ELSE IF J = 4 THEN
    SHIFTED = WORDSTEP << 4
    EXIT FOR
  END IF
NEXT
REMAIN = SHIFTED MOD 7
LETTERS = 0
FOR J = 1 TO 6
  CH = "A" + J * 2
  SELECT CASE CH
    CASE "A" TO "F"
      LETTERS = LETTERS + 1
    CASE "M"
      EXIT FOR
  END SELECT
NEXT
