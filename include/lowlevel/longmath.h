' Kestrel low-level library: signed 16-bit and unsigned 32-bit arithmetic, and both as
' decimal text.
'
' Operands and results (the compiler loads and reads them around " call <name>"). A
' 32-bit value lies in four bytes, SysCalcTempA (low), SysCalcTempA_H, SysCalcTempA_U
' and SysCalcTempA_E (high), and likewise for B and X; a signed 16-bit value is a word
' in two's complement, SysCalcTempA (low) and SysCalcTempA_H.
'   SysMultSub32   X = A * B                                  (low 32 bits)
'   SysDivSub32    A = A / B unsigned, remainder in X
'   SysDivSubInt   A:A_H = A:A_H / B:B_H signed, remainder in X:X_H
'   SysIntToText   the signed word A:A_H as decimal text in NumberText, "-32768" to "32767"
'   SysLongToText  the unsigned 32-bit A as decimal text in NumberText, "0" to "4294967295"
' The operands are not kept. SysMultSub32 is quicker the fewer bytes of B are not zero
' (a constant multiplier is best loaded into B); SysDivSub32 is quicker with a divisor
' below 256, or a dividend of fewer bytes.
'
' SysDivSub32 by zero gives 4294967295 (0xFFFFFFFF) with the dividend as the remainder,
' as the 8- and 16-bit routines do.
' SysDivSubInt truncates toward zero, and the remainder has the sign of the dividend, so
' that A = (A / B) * B + X: -7 / 2 is -3 remainder -1, 7 / -2 is -3 remainder 1. Two
' cases have no true result in 16 bits and are defined as follows:
'   -32768 / -1 gives -32768 remainder 0 (the quotient 32768 wraps round, as a sum would);
'   a division by zero gives 32767 for a dividend of 0 or more and -32768 for a negative
'   one (the largest value of the dividend's sign), with the dividend as the remainder.
' A signed 16-bit multiplication needs no routine of its own: the low 16 bits of a
' product are the same for signed and unsigned words, so SysMultSub16 serves both.
'
' The texts are in NumberText as NumberToText leaves them (element 0 the number of
' characters, then the characters, most significant first, "-" first for a negative
' number); see digits.h. These two routines declare it with 12 bytes, room for the 11
' characters of the longest signed 32-bit number; a program without them keeps the
' 6 bytes of NumberToText.
'
' Register destinations and STATUS bits are written as numbers (d = 0 for W, 1 for the
' file register; bit 0 is C, bit 2 is Z), so that no define of a program can change
' them. SysDivLoop counts the steps of the loops.

SUB SysMultSub32
  ' Shift and add from the low bit of B up: X = X + A when the bit is set, then
  ' A = A * 2. B is taken a byte at a time: the low byte gives its eight bits to the
  ' carry by rotating right, then the bytes above move down one place. When the bytes
  ' left are all zero the product is complete, so a multiplier below 256 takes eight
  ' steps and one below 65536 sixteen.
  clrf SysCalcTempX
  clrf SysCalcTempX_H
  clrf SysCalcTempX_U
  clrf SysCalcTempX_E
SysMult32Byte:
  movf SysCalcTempB,0
  iorwf SysCalcTempB_H,0
  iorwf SysCalcTempB_U,0
  iorwf SysCalcTempB_E,0
  btfsc STATUS,2
  goto SysMult32Done
  movlw 8
  movwf SysDivLoop
SysMult32Step:
  rrf SysCalcTempB,1
  btfss STATUS,0
  goto SysMult32Shift
  ' X = X + A: a carry into a byte is added to the byte of A first (incfsz); when that
  ' makes 0 the add is skipped and the carry, still set, goes on to the next byte.
  movf SysCalcTempA,0
  addwf SysCalcTempX,1
  movf SysCalcTempA_H,0
  btfsc STATUS,0
  incfsz SysCalcTempA_H,0
  addwf SysCalcTempX_H,1
  movf SysCalcTempA_U,0
  btfsc STATUS,0
  incfsz SysCalcTempA_U,0
  addwf SysCalcTempX_U,1
  movf SysCalcTempA_E,0
  btfsc STATUS,0
  incfsz SysCalcTempA_E,0
  addwf SysCalcTempX_E,1
  bcf STATUS,0
SysMult32Shift:
  ' The carry is clear here (the bit was 0, or cleared after the sum).
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
  rlf SysCalcTempA_U,1
  rlf SysCalcTempA_E,1
  decfsz SysDivLoop,1
  goto SysMult32Step
  movf SysCalcTempB_H,0
  movwf SysCalcTempB
  movf SysCalcTempB_U,0
  movwf SysCalcTempB_H
  movf SysCalcTempB_E,0
  movwf SysCalcTempB_U
  clrf SysCalcTempB_E
  goto SysMult32Byte
SysMult32Done:
END SUB

SUB SysDivSub32
  ' Restoring division as in SysDivSub16, over 32 bits: each step shifts the next
  ' dividend bit into the remainder X and subtracts B when it fits; the carry is the
  ' quotient bit, which the next rotation of A takes in, and a last rotation takes in
  ' the final one. The remainder stays below 2^32 (before the last shift it is at most
  ' the 31 dividend bits taken so far). Steps that cannot give a quotient bit of 1 are
  ' left out by whole bytes, their bits moved at once:
  ' - a divisor of 65536 or more is above any 16-bit remainder, so the top half of the
  '   dividend goes straight into X and sixteen steps are left;
  ' - a smaller divisor (the steps then keep a word remainder, SysDiv32Step16, or a
  '   byte one below 256, SysDiv32Step8) is above a remainder of 0, so the dividend's
  '   leading zero bytes are moved out first, and a divisor of 256 or more is above
  '   the next byte too.
  ' In both cases the carry cleared before the first step comes out at the top of the
  ' quotient, where the moved-out zero bits belong.
  clrf SysCalcTempX
  clrf SysCalcTempX_H
  clrf SysCalcTempX_U
  clrf SysCalcTempX_E
  movf SysCalcTempB,0
  iorwf SysCalcTempB_H,0
  iorwf SysCalcTempB_U,0
  iorwf SysCalcTempB_E,0
  btfsc STATUS,2
  goto SysDiv32ByZero
  movf SysCalcTempB_U,0
  iorwf SysCalcTempB_E,0
  btfss STATUS,2
  goto SysDiv32Wide
  movlw 32
  movwf SysDivLoop
SysDiv32Skip:
  movf SysCalcTempA_E,1
  btfss STATUS,2
  goto SysDiv32Start
  movf SysCalcTempA_U,0
  movwf SysCalcTempA_E
  movf SysCalcTempA_H,0
  movwf SysCalcTempA_U
  movf SysCalcTempA,0
  movwf SysCalcTempA_H
  clrf SysCalcTempA
  movlw 8
  subwf SysDivLoop,1
  btfss STATUS,2
  goto SysDiv32Skip
  ' The dividend is 0: so are the quotient and the remainder.
  goto SysDiv32Done
SysDiv32Start:
  bcf STATUS,0
  movf SysCalcTempB_H,1
  btfsc STATUS,2
  goto SysDiv32Step8
  ' B is 256 or more: the top byte of the dividend goes straight into X.
  movf SysCalcTempA_E,0
  movwf SysCalcTempX
  movf SysCalcTempA_U,0
  movwf SysCalcTempA_E
  movf SysCalcTempA_H,0
  movwf SysCalcTempA_U
  movf SysCalcTempA,0
  movwf SysCalcTempA_H
  clrf SysCalcTempA
  movlw 8
  subwf SysDivLoop,1
  bcf STATUS,0
  btfsc STATUS,2
  goto SysDiv32Last
SysDiv32Step16:
  ' A step for a divisor below 65536, with a word remainder: the shift can carry it
  ' past 16 bits (it is below 2 * B), and then B fits without a comparison and the low
  ' 16 bits of the difference are the remainder.
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
  rlf SysCalcTempA_U,1
  rlf SysCalcTempA_E,1
  rlf SysCalcTempX,1
  rlf SysCalcTempX_H,1
  btfsc STATUS,0
  goto SysDiv32Take16
  movf SysCalcTempB_H,0
  subwf SysCalcTempX_H,0
  btfss STATUS,2
  goto SysDiv32Fits16
  movf SysCalcTempB,0
  subwf SysCalcTempX,0
SysDiv32Fits16:
  btfss STATUS,0
  goto SysDiv32Count16
SysDiv32Take16:
  movf SysCalcTempB,0
  subwf SysCalcTempX,1
  btfss STATUS,0
  decf SysCalcTempX_H,1
  movf SysCalcTempB_H,0
  subwf SysCalcTempX_H,1
  bsf STATUS,0
SysDiv32Count16:
  decfsz SysDivLoop,1
  goto SysDiv32Step16
  goto SysDiv32Last
SysDiv32Step8:
  ' The same for a divisor below 256, with a byte remainder.
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
  rlf SysCalcTempA_U,1
  rlf SysCalcTempA_E,1
  rlf SysCalcTempX,1
  btfsc STATUS,0
  goto SysDiv32Take8
  movf SysCalcTempB,0
  subwf SysCalcTempX,0
  btfsc STATUS,0
  movwf SysCalcTempX
  decfsz SysDivLoop,1
  goto SysDiv32Step8
  goto SysDiv32Last
SysDiv32Take8:
  movf SysCalcTempB,0
  subwf SysCalcTempX,1
  bsf STATUS,0
  decfsz SysDivLoop,1
  goto SysDiv32Step8
  goto SysDiv32Last
SysDiv32Wide:
  ' X = the top half of A, A = A * 65536; sixteen steps with the 32-bit remainder.
  movf SysCalcTempA_U,0
  movwf SysCalcTempX
  movf SysCalcTempA_E,0
  movwf SysCalcTempX_H
  movf SysCalcTempA,0
  movwf SysCalcTempA_U
  movf SysCalcTempA_H,0
  movwf SysCalcTempA_E
  clrf SysCalcTempA
  clrf SysCalcTempA_H
  movlw 16
  movwf SysDivLoop
  bcf STATUS,0
SysDiv32Step:
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
  rlf SysCalcTempA_U,1
  rlf SysCalcTempA_E,1
  rlf SysCalcTempX,1
  rlf SysCalcTempX_H,1
  rlf SysCalcTempX_U,1
  rlf SysCalcTempX_E,1
  ' X >= B? The highest byte that differs decides (C set: it fits).
  movf SysCalcTempB_E,0
  subwf SysCalcTempX_E,0
  btfss STATUS,2
  goto SysDiv32Fits
  movf SysCalcTempB_U,0
  subwf SysCalcTempX_U,0
  btfss STATUS,2
  goto SysDiv32Fits
  movf SysCalcTempB_H,0
  subwf SysCalcTempX_H,0
  btfss STATUS,2
  goto SysDiv32Fits
  movf SysCalcTempB,0
  subwf SysCalcTempX,0
SysDiv32Fits:
  btfss STATUS,0
  goto SysDiv32Count
  ' X = X - B: a borrow is added to the byte of B first, as the carry in SysMultSub32.
  movf SysCalcTempB,0
  subwf SysCalcTempX,1
  movf SysCalcTempB_H,0
  btfss STATUS,0
  incfsz SysCalcTempB_H,0
  subwf SysCalcTempX_H,1
  movf SysCalcTempB_U,0
  btfss STATUS,0
  incfsz SysCalcTempB_U,0
  subwf SysCalcTempX_U,1
  movf SysCalcTempB_E,0
  btfss STATUS,0
  incfsz SysCalcTempB_E,0
  subwf SysCalcTempX_E,1
  bsf STATUS,0
SysDiv32Count:
  decfsz SysDivLoop,1
  goto SysDiv32Step
SysDiv32Last:
  rlf SysCalcTempA,1
  rlf SysCalcTempA_H,1
  rlf SysCalcTempA_U,1
  rlf SysCalcTempA_E,1
  goto SysDiv32Done
SysDiv32ByZero:
  ' X = A, A = 0xFFFFFFFF.
  movf SysCalcTempA,0
  movwf SysCalcTempX
  movf SysCalcTempA_H,0
  movwf SysCalcTempX_H
  movf SysCalcTempA_U,0
  movwf SysCalcTempX_U
  movf SysCalcTempA_E,0
  movwf SysCalcTempX_E
  movlw 255
  movwf SysCalcTempA
  movwf SysCalcTempA_H
  movwf SysCalcTempA_U
  movwf SysCalcTempA_E
SysDiv32Done:
END SUB

SUB SysDivSubInt
  ' The magnitudes are divided by SysDivSub16, then the signs put back: the quotient
  ' is negative when the operands' signs differ (bit 1 of SysIntSign), the remainder
  ' when the dividend is negative (bit 0). -32768 stays 0x8000 when negated, which
  ' SysDivSub16 takes as 32768, as it should.
  movf SysCalcTempB,0
  iorwf SysCalcTempB_H,0
  btfsc STATUS,2
  goto SysIntByZero
  SysIntSign = 0
  btfss SysCalcTempA_H,7
  goto SysIntDivisor
  comf SysCalcTempA,1
  comf SysCalcTempA_H,1
  incf SysCalcTempA,1
  btfsc STATUS,2
  incf SysCalcTempA_H,1
  movlw 3
  movwf SysIntSign
SysIntDivisor:
  btfss SysCalcTempB_H,7
  goto SysIntDivide
  comf SysCalcTempB,1
  comf SysCalcTempB_H,1
  incf SysCalcTempB,1
  btfsc STATUS,2
  incf SysCalcTempB_H,1
  movlw 2
  xorwf SysIntSign,1
SysIntDivide:
  SysDivSub16
  btfss SysIntSign,1
  goto SysIntRemainder
  comf SysCalcTempA,1
  comf SysCalcTempA_H,1
  incf SysCalcTempA,1
  btfsc STATUS,2
  incf SysCalcTempA_H,1
SysIntRemainder:
  btfss SysIntSign,0
  goto SysIntDone
  comf SysCalcTempX,1
  comf SysCalcTempX_H,1
  incf SysCalcTempX,1
  btfsc STATUS,2
  incf SysCalcTempX_H,1
  goto SysIntDone
SysIntByZero:
  ' X = A; A = 32767 (0x7FFF), or -32768 (0x8000) for a negative dividend.
  movf SysCalcTempA,0
  movwf SysCalcTempX
  movf SysCalcTempA_H,0
  movwf SysCalcTempX_H
  movlw 255
  movwf SysCalcTempA
  movlw 127
  movwf SysCalcTempA_H
  btfss SysCalcTempX_H,7
  goto SysIntDone
  incf SysCalcTempA,1
  incf SysCalcTempA_H,1
SysIntDone:
END SUB

SUB SysIntToText
  ' The digits of the magnitude (-32768 gives 0x8000, read as 32768) are written as
  ' NumberToText writes them; for a negative value they then move up one place for
  ' the "-".
  DIM NumberText(12)
  SysIntSign = 0
  movf SysCalcTempA,0
  movwf SysNumberValue
  movf SysCalcTempA_H,0
  movwf SysNumberValue_H
  btfss SysNumberValue_H,7
  goto SysIntDigits
  incf SysIntSign,1
  comf SysNumberValue,1
  comf SysNumberValue_H,1
  incf SysNumberValue,1
  btfsc STATUS,2
  incf SysNumberValue_H,1
SysIntDigits:
  SysNumberLength = 0
  SysNumberDigitOf 10000
  SysNumberDigitOf 1000
  SysNumberDigitOf 100
  SysNumberDigitOf 10
  SysNumberPut SysNumberValue
  NumberText(0) = SysNumberLength
  IF SysIntSign = 0 THEN EXIT SUB
  NumberText(0) = SysNumberLength + 1
SysIntMoveUp:
  NumberText(SysNumberLength + 1) = NumberText(SysNumberLength)
  decfsz SysNumberLength,1
  goto SysIntMoveUp
  NumberText(1) = 45
END SUB

SUB SysLongToText
  ' Each power of ten from 10^9 down to 10^4 is subtracted as often as it fits (in 32
  ' bits, SysLongDigitOf); what is left is below 10000, a word, and its digits are
  ' written as NumberToText writes them.
  DIM NumberText(12)
  SysNumberLength = 0
  movlw 0
  movwf SysCalcTempB
  movlw 202
  movwf SysCalcTempB_H
  movlw 154
  movwf SysCalcTempB_U
  movlw 59
  movwf SysCalcTempB_E
  SysLongDigitOf
  movlw 0
  movwf SysCalcTempB
  movlw 225
  movwf SysCalcTempB_H
  movlw 245
  movwf SysCalcTempB_U
  movlw 5
  movwf SysCalcTempB_E
  SysLongDigitOf
  movlw 128
  movwf SysCalcTempB
  movlw 150
  movwf SysCalcTempB_H
  movlw 152
  movwf SysCalcTempB_U
  clrf SysCalcTempB_E
  SysLongDigitOf
  movlw 64
  movwf SysCalcTempB
  movlw 66
  movwf SysCalcTempB_H
  movlw 15
  movwf SysCalcTempB_U
  SysLongDigitOf
  movlw 160
  movwf SysCalcTempB
  movlw 134
  movwf SysCalcTempB_H
  movlw 1
  movwf SysCalcTempB_U
  SysLongDigitOf
  movlw 16
  movwf SysCalcTempB
  movlw 39
  movwf SysCalcTempB_H
  clrf SysCalcTempB_U
  SysLongDigitOf
  movf SysCalcTempA,0
  movwf SysNumberValue
  movf SysCalcTempA_H,0
  movwf SysNumberValue_H
  SysNumberDigitOf 1000
  SysNumberDigitOf 100
  SysNumberDigitOf 10
  SysNumberPut SysNumberValue
  NumberText(0) = SysNumberLength
END SUB

SUB SysLongDigitOf
  ' SysLongDigit = A / B for the power of ten B, A keeps the rest: B is subtracted until
  ' that borrows, then added back once. The digit is written unless it is a leading
  ' zero.
  SysLongDigit = 0
SysLongDigitTry:
  movf SysCalcTempB,0
  subwf SysCalcTempA,1
  movf SysCalcTempB_H,0
  btfss STATUS,0
  incfsz SysCalcTempB_H,0
  subwf SysCalcTempA_H,1
  movf SysCalcTempB_U,0
  btfss STATUS,0
  incfsz SysCalcTempB_U,0
  subwf SysCalcTempA_U,1
  movf SysCalcTempB_E,0
  btfss STATUS,0
  incfsz SysCalcTempB_E,0
  subwf SysCalcTempA_E,1
  btfss STATUS,0
  goto SysLongDigitFound
  incf SysLongDigit,1
  goto SysLongDigitTry
SysLongDigitFound:
  movf SysCalcTempB,0
  addwf SysCalcTempA,1
  movf SysCalcTempB_H,0
  btfsc STATUS,0
  incfsz SysCalcTempB_H,0
  addwf SysCalcTempA_H,1
  movf SysCalcTempB_U,0
  btfsc STATUS,0
  incfsz SysCalcTempB_U,0
  addwf SysCalcTempA_U,1
  movf SysCalcTempB_E,0
  btfsc STATUS,0
  incfsz SysCalcTempB_E,0
  addwf SysCalcTempA_E,1
  IF SysLongDigit = 0 THEN
    IF SysNumberLength = 0 THEN EXIT SUB
  END IF
  SysNumberPut SysLongDigit
END SUB
