' The 16F73 has no RAM that every bank reaches: bank 2 mirrors bank 0 and bank 3 mirrors
' bank 1. The context bytes take the same offset in bank 0 and bank 1 (H'7F' and H'FF'
' for W, down to H'7C' and H'FC'), so the saving works in whatever bank the interrupt
' finds the program. The variables lie in bank 1 behind the large array.
'@chips 16F73
'@expect asm SysIntSaveW equ 127
'@expect asm SysIntSaveFSR equ 124
'@expect TICKS > 40
'@expect WRONG = 0
'@expect word QQ = 40
'@cycles 800000
#chip 16F73, 4
DIM BIG(80)
OPTION_REG = B'10000000'
ON INTERRUPT Timer0Overflow CALL TICK
DIM A AS WORD
DIM QQ AS WORD
WRONG = 0
TICKS = 0
FOR K = 1 TO 40
  A = K * 300
  QQ = A / 300
  IF QQ <> K THEN WRONG = WRONG + 1
  BIG(K) = K
NEXT
INTOFF
END

SUB TICK
  TICKS = TICKS + 1
  HW = TICKS * 3
END SUB
