' The program's own assembler lines that select banks by STATUS (bsf RP1, clrf STATUS,
' movwf STATUS, a bcf of RP1 alone after a label reached from banks 1 and 2), and the
' BASIC lines after them: each bank selection the compiler adds goes by what the lines
' leave known, a bit set or cleared where the other is known, the whole bank where the
' write to STATUS leaves it unknown. Long fillers put the A variables in bank 0, the B
' ones in bank 1 and the D ones in bank 2.
'@chips 16F628A 16F877A 16F88
'@expect DMARK = 77
'@expect BNEXT = 78
'@expect BVAR = 9
'@expect BVAR2 = 3
'@expect DSEEN = 2
'@expect BSEEN = 4
'@expect AF01 = 4
'@expect AF23 = 23
'@expect CF18 = 18
'@expect asm bcf STATUS,RP0
'@cycles 20000
#chip 16F628A, 4
DIM AF00, AF01, AF02, AF03, AF04, AF05, AF06, AF07, AF08, AF09, AF10, AF11, AF12, AF13, AF14, AF15, AF16, AF17, AF18, AF19, AF20, AF21, AF22, AF23 AS LONG
DIM CF00, CF01, CF02, CF03, CF04, CF05, CF06, CF07, CF08, CF09, CF10, CF11, CF12, CF13, CF14, CF15, CF16, CF17, CF18 AS LONG
AF00 = 0: AF01 = 1: AF02 = 2: AF03 = 3: AF04 = 4: AF05 = 5: AF06 = 6: AF07 = 7: AF08 = 8: AF09 = 9: AF10 = 10: AF11 = 11: AF12 = 12: AF13 = 13: AF14 = 14: AF15 = 15: AF16 = 16: AF17 = 17: AF18 = 18: AF19 = 19: AF20 = 20: AF21 = 21: AF22 = 22: AF23 = 23
CF00 = 0: CF01 = 1: CF02 = 2: CF03 = 3: CF04 = 4: CF05 = 5: CF06 = 6: CF07 = 7: CF08 = 8: CF09 = 9: CF10 = 10: CF11 = 11: CF12 = 12: CF13 = 13: CF14 = 14: CF15 = 15: CF16 = 16: CF17 = 17: CF18 = 18
DSEEN = 0: BSEEN = 0
AF00 = 5
bsf STATUS, RP1
movlw 77
movwf DMARK
BNEXT = DMARK + 1
clrf STATUS
BVAR = 9
movlw 32
movwf STATUS
BVAR2 = 3
FOR BK = 1 TO 3
  IF BK = 2 THEN
    DSEEN = DSEEN + BK
  ELSE
    BSEEN = BSEEN + BK
  END IF
  bcf STATUS, RP1
  AF01 = AF01 + 1
NEXT
END
