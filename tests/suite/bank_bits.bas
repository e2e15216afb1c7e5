' Bank selection narrowed to the bit that changes, or left out where the bank is known on
' every way in. Long fillers put the B variables in bank 1, the D ones in bank 2 and the F
' ones in bank 3: they are read and written after calls (every routine returns in bank
' 0), after IF blocks and at loop heads reached from two banks, in an interrupt handler
' that works in banks 1 and 2 while the main loop runs in banks 1 to 3.
'@chips 16F877A 16F88 16F1788
'@expect BCALLS = 15
'@expect word BSUM = 70
'@expect BHIGH = 5
'@expect DLOW = 2
'@expect FSEEN = 15
'@expect BTICKS >= 12
'@expect BTICKS <= 13
'@expect DCHECK = 0
'@expect DSAME = 0
'@expect DMARK = 77
'@expect FLAST = 5
'@expect BAFTER = 78
'@expect AF23 = 23
'@expect CF18 = 18
'@expect EF22 = 22
'@on 16F877A 16F88: expect asm bsf STATUS,RP1
'@cycles 200000
#chip 16F877A, 4
DIM AF00, AF01, AF02, AF03, AF04, AF05, AF06, AF07, AF08, AF09, AF10, AF11, AF12, AF13, AF14, AF15, AF16, AF17, AF18, AF19, AF20, AF21, AF22, AF23 AS LONG
DIM CF00, CF01, CF02, CF03, CF04, CF05, CF06, CF07, CF08, CF09, CF10, CF11, CF12, CF13, CF14, CF15, CF16, CF17, CF18 AS LONG
DIM EF00, EF01, EF02, EF03, EF04, EF05, EF06, EF07, EF08, EF09, EF10, EF11, EF12, EF13, EF14, EF15, EF16, EF17, EF18, EF19, EF20, EF21, EF22 AS LONG
DIM BSUM AS WORD
OPTION_REG = B'10000000'
AF00 = 0: AF01 = 1: AF02 = 2: AF03 = 3: AF04 = 4: AF05 = 5: AF06 = 6: AF07 = 7: AF08 = 8: AF09 = 9: AF10 = 10: AF11 = 11: AF12 = 12: AF13 = 13: AF14 = 14: AF15 = 15: AF16 = 16: AF17 = 17: AF18 = 18: AF19 = 19: AF20 = 20: AF21 = 21: AF22 = 22: AF23 = 23
CF00 = 0: CF01 = 1: CF02 = 2: CF03 = 3: CF04 = 4: CF05 = 5: CF06 = 6: CF07 = 7: CF08 = 8: CF09 = 9: CF10 = 10: CF11 = 11: CF12 = 12: CF13 = 13: CF14 = 14: CF15 = 15: CF16 = 16: CF17 = 17: CF18 = 18
EF00 = 0: EF01 = 1: EF02 = 2: EF03 = 3: EF04 = 4: EF05 = 5: EF06 = 6: EF07 = 7: EF08 = 8: EF09 = 9: EF10 = 10: EF11 = 11: EF12 = 12: EF13 = 13: EF14 = 14: EF15 = 15: EF16 = 16: EF17 = 17: EF18 = 18: EF19 = 19: EF20 = 20: EF21 = 21: EF22 = 22
BCALLS = 0: BTICKS = 0: BSUM = 0: DTICKS = 0: DWORK = 0: FWORK = 0: FSEEN = 0
ON INTERRUPT Timer0Overflow CALL TICK
FOR BI = 1 TO 5
  BCALLS = BCALLS + BI
  ADDUP
  BSUM = BSUM + DWORK
  IF BI > 2 THEN
    BHIGH = BI
  ELSE
    DLOW = BI
  END IF
  FSEEN = FSEEN + BI
NEXT
DO WHILE BTICKS < 12
  FWORK = FWORK + 1
  DWORK = FWORK
LOOP
INTOFF
DMARK = 77
FLAST = 5
BAFTER = DMARK + 1
DCHECK = DTICKS - BTICKS - BTICKS
DSAME = FWORK - DWORK
END

SUB ADDUP
  DWORK = DWORK + BCALLS
END SUB

SUB TICK
  BTICKS = BTICKS + 1
  DTICKS = DTICKS + 2
END SUB
