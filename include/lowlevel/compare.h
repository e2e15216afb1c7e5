' Kestrel low-level library: comparisons, unsigned.
'
' Each routine compares the left operand with the right one and leaves the truth in
' SysCalcTempX: 255 for true, 0 for false. So "&", "|", "#" and "!" of comparison
' results are the logical AND, OR, XOR and NOT.
'   8-bit forms:  left in SysCalcTempA, right in SysCalcTempB.
'   SysCompEqual16, SysCompNotEqual16: low bytes in SysCalcTempA and SysCalcTempB,
'                 high bytes in SysCalcTempA_H and SysCalcTempB_H.
'   The other four 16 forms take the bytes crosswise: high bytes in SysCalcTempA and
'                 SysCalcTempB, low bytes in SysCalcTempA_H and SysCalcTempB_H.
' The operands are kept.
'
' The truth is set through W (movlw 0, skip, movlw 255, movwf), so the instruction that a
' test skips never names a variable. Destinations and STATUS bits are numbers (d = 0 for
' W, 1 for the file register; bit 0 is C, bit 2 is Z), so that no define of a program can
' change them.

SUB SysCompEqual
  ' A = B: A - B is zero.
  movf SysCalcTempB,0
  subwf SysCalcTempA,0
  movlw 0
  btfsc STATUS,2
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompNotEqual
  ' A <> B: A - B is not zero.
  movf SysCalcTempB,0
  subwf SysCalcTempA,0
  movlw 0
  btfss STATUS,2
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompLessThan
  ' A < B: A - B borrows.
  movf SysCalcTempB,0
  subwf SysCalcTempA,0
  movlw 0
  btfss STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompMoreThan
  ' A > B: B - A borrows.
  movf SysCalcTempA,0
  subwf SysCalcTempB,0
  movlw 0
  btfss STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompLessOrEqual
  ' A <= B: B - A does not borrow.
  movf SysCalcTempA,0
  subwf SysCalcTempB,0
  movlw 0
  btfsc STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompMoreOrEqual
  ' A >= B: A - B does not borrow.
  movf SysCalcTempB,0
  subwf SysCalcTempA,0
  movlw 0
  btfsc STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompEqual16
  ' Both bytes equal: the OR of the two byte differences (XOR) is zero.
  movf SysCalcTempA,0
  xorwf SysCalcTempB,0
  movwf SysCalcTempX
  movf SysCalcTempA_H,0
  xorwf SysCalcTempB_H,0
  iorwf SysCalcTempX,0
  movlw 0
  btfsc STATUS,2
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompNotEqual16
  ' Some byte differs: the OR of the byte differences is not zero.
  movf SysCalcTempA,0
  xorwf SysCalcTempB,0
  movwf SysCalcTempX
  movf SysCalcTempA_H,0
  xorwf SysCalcTempB_H,0
  iorwf SysCalcTempX,0
  movlw 0
  btfss STATUS,2
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompLessThan16
  ' left < right: left - right borrows (high bytes first, then low bytes).
  movf SysCalcTempB,0
  subwf SysCalcTempA,0
  btfss STATUS,2
  goto SysCompLT16Done
  movf SysCalcTempB_H,0
  subwf SysCalcTempA_H,0
SysCompLT16Done:
  movlw 0
  btfss STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompMoreThan16
  ' left > right: right - left borrows.
  movf SysCalcTempA,0
  subwf SysCalcTempB,0
  btfss STATUS,2
  goto SysCompGT16Done
  movf SysCalcTempA_H,0
  subwf SysCalcTempB_H,0
SysCompGT16Done:
  movlw 0
  btfss STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompLessOrEqual16
  ' left <= right: right - left does not borrow.
  movf SysCalcTempA,0
  subwf SysCalcTempB,0
  btfss STATUS,2
  goto SysCompLE16Done
  movf SysCalcTempA_H,0
  subwf SysCalcTempB_H,0
SysCompLE16Done:
  movlw 0
  btfsc STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompMoreOrEqual16
  ' left >= right: left - right does not borrow.
  movf SysCalcTempB,0
  subwf SysCalcTempA,0
  btfss STATUS,2
  goto SysCompGE16Done
  movf SysCalcTempB_H,0
  subwf SysCalcTempA_H,0
SysCompGE16Done:
  movlw 0
  btfsc STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

' The enhanced core's forms of the four ordered word comparisons above: the low bytes
' are subtracted first and subwfb subtracts the high bytes with their borrow, so that
' the carry is the borrow of the whole word, without a test of the high bytes.
SUB SysCompLessThan16Enh
  ' left < right: left - right borrows.
  movf SysCalcTempB_H,0
  subwf SysCalcTempA_H,0
  movf SysCalcTempB,0
  subwfb SysCalcTempA,0
  movlw 0
  btfss STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompMoreThan16Enh
  ' left > right: right - left borrows.
  movf SysCalcTempA_H,0
  subwf SysCalcTempB_H,0
  movf SysCalcTempA,0
  subwfb SysCalcTempB,0
  movlw 0
  btfss STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompLessOrEqual16Enh
  ' left <= right: right - left does not borrow.
  movf SysCalcTempA_H,0
  subwf SysCalcTempB_H,0
  movf SysCalcTempA,0
  subwfb SysCalcTempB,0
  movlw 0
  btfsc STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB

SUB SysCompMoreOrEqual16Enh
  ' left >= right: left - right does not borrow.
  movf SysCalcTempB_H,0
  subwf SysCalcTempA_H,0
  movf SysCalcTempB,0
  subwfb SysCalcTempA,0
  movlw 0
  btfsc STATUS,0
  movlw 255
  movwf SysCalcTempX
END SUB
