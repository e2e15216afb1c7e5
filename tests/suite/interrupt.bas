' #INT: the timer interrupt is set up before the main program and, with the prescaler
' set to 1:2, comes every 512 cycles while the program computes. Each one must return
' without changing W, STATUS or any variable: a word sum with carries, word comparisons,
' and W and the flags held across a long stretch of hand-written instructions. The
' program's own work takes 13500 cycles (12700 on the enhanced core: addwfc, and its own
' word comparison); each of the about 26 interrupts adds 4 (vector jump, flag, retfie).
' The windows hold for the code as generated with /O0, so that a better optimiser does
' not move them.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect word TOTAL = 20100
'@expect OVER = 60
'@expect KEEPW = 77
'@expect CSET = 1
'@expect ZCLEAR = 1
'@expect INTCON.5 = 1
'@expect INTCON.7 = 1
'@on 16F84 16F628A 16F877A 12F675 16F88: expect cycles >= 13560
'@on 16F84 16F628A 16F877A 12F675 16F88: expect cycles <= 13660
'@on 16F1823 16F1788: expect cycles >= 12760
'@on 16F1823 16F1788: expect cycles <= 12860
'@cycles 60000
'@switches /O0
#chip 16F84, 4
#INT TIMER0
DIM TOTAL AS WORD
OPTION_REG = B'10000000'
TOTAL = 0
OVER = 0
FOR I = 1 TO 200
  TOTAL = TOTAL + I
  IF TOTAL > 10000 THEN OVER = OVER + 1
NEXT
DIM KEEPW AS BYTE
DIM SPIN AS BYTE
ZCLEAR = 0
CSET = 0
OUTER = 20
MOVLW 77
BSF STATUS, C
BCF STATUS, Z
SPINOUT:
MOVWF SPIN
SPININ:
DECFSZ SPIN, F
GOTO SPININ
DECFSZ OUTER, F
GOTO SPINOUT
MOVWF KEEPW
BTFSS STATUS, Z
INCF ZCLEAR, F
BTFSC STATUS, C
INCF CSET, F
