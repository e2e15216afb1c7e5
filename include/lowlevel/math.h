' Kestrel low-level library: multiplication and division, unsigned.
'
' Operands and results (the compiler loads and reads them around " call <name>"):
'   SysMultSub     SysCalcTempX = SysCalcTempA * SysCalcTempB            (low 8 bits)
'   SysMultSub16   SysCalcTempX:X_H = SysCalcTempA:A_H * SysCalcTempB:B_H (low 16 bits)
'   SysDivSub      SysCalcTempA = SysCalcTempA / SysCalcTempB, remainder in SysCalcTempX
'   SysDivSub16    SysCalcTempA:A_H = SysCalcTempA:A_H / SysCalcTempB:B_H,
'                  remainder in SysCalcTempX:X_H
' The operands are not kept. Division by zero gives the largest value (255, or 65535
' for words) with the dividend as the remainder; it takes no extra time.
'
' Register destinations and STATUS bits are written as numbers (d = 0 for W, 1 for the
' file register; bit 0 is C, bit 2 is Z), so that no define of a program can change
' them. SysDivLoop counts the steps of the loops.

SUB SysMultSub
  ' The product is built from the top bit of B down: X = X * 2 (+ A when the bit is set).
  clrf SysCalcTempX
  movf SysCalcTempA,0
  btfsc SysCalcTempB,7
  addwf SysCalcTempX,1
  bcf STATUS,0
  rlf SysCalcTempX,1
  btfsc SysCalcTempB,6
  addwf SysCalcTempX,1
  bcf STATUS,0
  rlf SysCalcTempX,1
  btfsc SysCalcTempB,5
  addwf SysCalcTempX,1
  bcf STATUS,0
  rlf SysCalcTempX,1
  btfsc SysCalcTempB,4
  addwf SysCalcTempX,1
  bcf STATUS,0
  rlf SysCalcTempX,1
  btfsc SysCalcTempB,3
  addwf SysCalcTempX,1
  bcf STATUS,0
  rlf SysCalcTempX,1
  btfsc SysCalcTempB,2
  addwf SysCalcTempX,1
  bcf STATUS,0
  rlf SysCalcTempX,1
  btfsc SysCalcTempB,1
  addwf SysCalcTempX,1
  bcf STATUS,0
  rlf SysCalcTempX,1
  btfsc SysCalcTempB,0
  addwf SysCalcTempX,1
END SUB

SUB SysMultSub16
  ' Sixteen steps from the top bit of B down: X = X * 2 (+ A when the bit is set).
  clrf SysCalcTempX
  clrf SysCalcTempX_H
  movlw 16
  movwf SysDivLoop
SysMult16Step:
  bcf STATUS,0
  rlf SysCalcTempX,1
  rlf SysCalcTempX_H,1
  rlf SysCalcTempB,1
  rlf SysCalcTempB_H,1
  btfss STATUS,0
  goto SysMult16Count
  movf SysCalcTempA,0
  addwf SysCalcTempX,1
  btfsc STATUS,0
  incf SysCalcTempX_H,1
  movf SysCalcTempA_H,0
  addwf SysCalcTempX_H,1
SysMult16Count:
  decfsz SysDivLoop,1
  goto SysMult16Step
END SUB

SUB SysDivSub
  ' Restoring division: each step shifts the next dividend bit into the remainder X and
  ' subtracts B when it fits. The carry is the quotient bit, which the next step's
  ' rotation of A takes in as the dividend bits leave; a ninth rotation takes in the
  ' last one. Before a shift the remainder is below 128 (it is at most the dividend
  ' bits taken so far, seven at most), so it never overflows.
  clrf SysCalcTempX
  movlw 8
  movwf SysDivLoop
SysDiv8Step:
  rlf SysCalcTempA,1
  rlf SysCalcTempX,1
  movf SysCalcTempB,0
  subwf SysCalcTempX,0
  btfsc STATUS,0
  movwf SysCalcTempX
  decfsz SysDivLoop,1
  goto SysDiv8Step
  rlf SysCalcTempA,1
END SUB

SUB SysDivSub16
  ' As SysDivSub, sixteen steps over the word A:A_H with the word remainder X:X_H.
  clrf SysCalcTempX
  clrf SysCalcTempX_H
  movlw 16
  movwf SysDivLoop
SysDiv16Step:
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
  rlf SysCalcTempX,1
  rlf SysCalcTempX_H,1
  movf SysCalcTempB_H,0
  subwf SysCalcTempX_H,0
  btfss STATUS,2
  goto SysDiv16Fits
  movf SysCalcTempB,0
  subwf SysCalcTempX,0
SysDiv16Fits:
  btfss STATUS,0
  goto SysDiv16Count
  movf SysCalcTempB,0
  subwf SysCalcTempX,1
  btfss STATUS,0
  decf SysCalcTempX_H,1
  movf SysCalcTempB_H,0
  subwf SysCalcTempX_H,1
  bsf STATUS,0
SysDiv16Count:
  decfsz SysDivLoop,1
  goto SysDiv16Step
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
END SUB

' The enhanced core's forms of the routines above, for the same operands and results:
' lslf shifts a zero in without bcf STATUS,0; addwfc and subwfb carry the low bytes'
' carry or borrow into the high bytes.
SUB SysMultSubEnh
  clrf SysCalcTempX
  movf SysCalcTempA,0
  btfsc SysCalcTempB,7
  addwf SysCalcTempX,1
  lslf SysCalcTempX,1
  btfsc SysCalcTempB,6
  addwf SysCalcTempX,1
  lslf SysCalcTempX,1
  btfsc SysCalcTempB,5
  addwf SysCalcTempX,1
  lslf SysCalcTempX,1
  btfsc SysCalcTempB,4
  addwf SysCalcTempX,1
  lslf SysCalcTempX,1
  btfsc SysCalcTempB,3
  addwf SysCalcTempX,1
  lslf SysCalcTempX,1
  btfsc SysCalcTempB,2
  addwf SysCalcTempX,1
  lslf SysCalcTempX,1
  btfsc SysCalcTempB,1
  addwf SysCalcTempX,1
  lslf SysCalcTempX,1
  btfsc SysCalcTempB,0
  addwf SysCalcTempX,1
END SUB

SUB SysMultSub16Enh
  clrf SysCalcTempX
  clrf SysCalcTempX_H
  movlw 16
  movwf SysDivLoop
SysMult16EnhStep:
  lslf SysCalcTempX,1
  rlf SysCalcTempX_H,1
  lslf SysCalcTempB,1
  rlf SysCalcTempB_H,1
  btfss STATUS,0
  goto SysMult16EnhCount
  movf SysCalcTempA,0
  addwf SysCalcTempX,1
  movf SysCalcTempA_H,0
  addwfc SysCalcTempX_H,1
SysMult16EnhCount:
  decfsz SysDivLoop,1
  goto SysMult16EnhStep
END SUB

SUB SysDivSub16Enh
  clrf SysCalcTempX
  clrf SysCalcTempX_H
  movlw 16
  movwf SysDivLoop
SysDiv16EnhStep:
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
  rlf SysCalcTempX,1
  rlf SysCalcTempX_H,1
  movf SysCalcTempB_H,0
  subwf SysCalcTempX_H,0
  btfss STATUS,2
  goto SysDiv16EnhFits
  movf SysCalcTempB,0
  subwf SysCalcTempX,0
SysDiv16EnhFits:
  btfss STATUS,0
  goto SysDiv16EnhCount
  movf SysCalcTempB,0
  subwf SysCalcTempX,1
  movf SysCalcTempB_H,0
  subwfb SysCalcTempX_H,1
  bsf STATUS,0
SysDiv16EnhCount:
  decfsz SysDivLoop,1
  goto SysDiv16EnhStep
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
END SUB

' SysMultSubLoop: the product of SysMultSub in a loop, a third of its words and slower
' (from 14 to 84 cycles with the call, against 36), which the compiler calls when
' optimising; and its enhanced form.
SUB SysMultSubLoop
  ' From the low bit of B up: X = X + A when the bit is set, then A = A * 2 (addwf with
  ' W = A). B is shifted right with a zero coming in, and the loop ends when no set bit
  ' is left in it: a multiplier below 2^n takes n turns (at least one).
  clrf SysCalcTempX
SysMultLoopStep:
  movf SysCalcTempA,0
  bcf STATUS,0
  rrf SysCalcTempB,1
  btfsc STATUS,0
  addwf SysCalcTempX,1
  addwf SysCalcTempA,1
  movf SysCalcTempB,1
  btfss STATUS,2
  goto SysMultLoopStep
END SUB

SUB SysMultSubLoopEnh
  ' As SysMultSubLoop: lsrf shifts a zero into B without bcf STATUS,0.
  clrf SysCalcTempX
SysMultLoopEnhStep:
  movf SysCalcTempA,0
  lsrf SysCalcTempB,1
  btfsc STATUS,0
  addwf SysCalcTempX,1
  addwf SysCalcTempA,1
  movf SysCalcTempB,1
  btfss STATUS,2
  goto SysMultLoopEnhStep
END SUB
