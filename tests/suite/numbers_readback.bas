' Numbers as text read back: every 13th word from 0 to 65533 is turned into decimal
' text and every 7th from 3 to 65530 into four hex digits, and each text is read back
' as a number, which must give the value again; a decimal text of more than one digit
' must not begin with "0".
'@chips 16F877A 16F628A 12F675 16F84
'@expect word CHECKED = 5042
'@expect BADDEC = 0
'@expect BADHEX = 0
'@expect word HEXCHECKED = 9362
'@cycles 40000000
#chip 16F877A, 4
DIM V AS WORD
DIM BACK AS WORD
DIM CHECKED AS WORD
DIM HEXCHECKED AS WORD

' Decimal: read back, no leading zero.
BADDEC = 0
CHECKED = 0
V = 0
DO
  NumberToText V
  BACK = 0
  FOR K = 1 TO NumberText(0)
    BACK = BACK * 10 + NumberText(K) - 48
  NEXT
  IF BACK <> V THEN BADDEC = BADDEC + 1
  IF NumberText(0) > 1 THEN
    IF NumberText(1) = 48 THEN BADDEC = BADDEC + 1
  END IF
  CHECKED = CHECKED + 1
  V = V + 13
LOOP UNTIL V < 13

' Hex, four digits: read back.
BADHEX = 0
HEXCHECKED = 0
V = 3
DO
  NumberToHex V, 4
  IF NumberText(0) <> 4 THEN BADHEX = BADHEX + 1
  BACK = 0
  FOR K = 1 TO 4
    DG = NumberText(K) - 48
    IF DG > 9 THEN DG = DG - 7
    BACK = BACK * 16 + DG
  NEXT
  IF BACK <> V THEN BADHEX = BADHEX + 1
  HEXCHECKED = HEXCHECKED + 1
  V = V + 7
LOOP UNTIL V < 7
