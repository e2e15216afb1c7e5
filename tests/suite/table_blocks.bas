' Computed jumps into tables that lie in one 256-word block and tables that cross one:
' a SELECT table of five values near the start, one of 128 values that the nop lines
' carry across the boundary at 0x100, and two string literals at the end, the first
' carried across the boundary at 0x200, the second behind it. Each loop reads every
' entry into an order-sensitive checksum; where each table lies is read back from its
' label's address, so the layout is the one meant on every chip.
'@chips 16F877A 16F628A 16F88
'@expect word NEAR = 31351
'@expect word ACROSS = 25432
'@expect word LONGSUM = 20843
'@expect word SHORTSUM = 54617
'@expect SMALLCROSSES = 0
'@expect BIGCROSSES = 1
'@expect LONGCROSSES = 1
'@expect SHORTCROSSES = 0
'@cycles 400000
#chip 16F877A, 4
DIM NEAR AS WORD
DIM ACROSS AS WORD
DIM LONGSUM AS WORD
DIM SHORTSUM AS WORD
DIM TEXT AS STRING * 51

NEAR = 0: ACROSS = 0
K = 0
DO
  SELECT CASE K
    CASE 0
      R = 4
    CASE 1, 2
      R = 9
    CASE 3
      R = 16
    CASE 4
      R = 23
    CASE ELSE
      R = 42
  END SELECT
  NEAR = NEAR * 3 + R
  K = K + 1
LOOP UNTIL K = 0
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
 nop
K = 0
DO
  SELECT CASE K
    CASE 0 TO 9
      L = 1
    CASE 10 TO 19
      L = 8
    CASE 20 TO 29
      L = 15
    CASE 30 TO 39
      L = 22
    CASE 40 TO 49
      L = 29
    CASE 50 TO 59
      L = 36
    CASE 60 TO 69
      L = 43
    CASE 70 TO 79
      L = 50
    CASE 80 TO 89
      L = 57
    CASE 90 TO 99
      L = 64
    CASE 100 TO 109
      L = 71
    CASE 110 TO 119
      L = 78
    CASE 120 TO 127
      L = 85
    CASE ELSE
      L = 200
  END SELECT
  ACROSS = ACROSS * 3 + L
  K = K + 1
LOOP UNTIL K = 0

TEXT$ = "Pack my box with five dozen liquor jugs, quickly!!"
LONGSUM = 0
FOR I = 0 TO TEXT(0)
  LONGSUM = LONGSUM * 3 + TEXT(I)
NEXT
TEXT$ = "Sphinx of black quartz, judge!"
SHORTSUM = 0
FOR I = 0 TO TEXT(0)
  SHORTSUM = SHORTSUM * 3 + TEXT(I)
NEXT

' Where the tables start: a table crosses when its low byte plus its entries less one
' passes 255.
 movlw low SysSelectData1
 movwf TABLELOW
SMALLCROSSES = 0
IF TABLELOW > 251 THEN SMALLCROSSES = 1
 movlw low SysSelectData2
 movwf TABLELOW
BIGCROSSES = 0
IF TABLELOW > 128 THEN BIGCROSSES = 1
 movlw low SysStringTable1
 movwf TABLELOW
LONGCROSSES = 0
IF TABLELOW > 205 THEN LONGCROSSES = 1
 movlw low SysStringTable2
 movwf TABLELOW
SHORTCROSSES = 0
IF TABLELOW > 225 THEN SHORTCROSSES = 1
