' Kestrel low-level library: numbers as text, for every routine that prints numbers
' (serial, LCD, a program's own output).
'
'   NumberToText value          decimal digits of value (a byte or a word, 0 to 65535),
'                               without leading zeros: 0 gives "0", 1234 gives "1234"
'   NumberToHex value, width    width hexadecimal digits of value (1 to 4; any other
'                               width gives 4), upper case and with leading zeros:
'                               NumberToHex 26, 2 gives "1A", NumberToHex 26, 4 "001A";
'                               a width too small for the value keeps its low digits
'
' Both leave the text in the string NumberText: element 0 holds the number of
' characters, elements 1 onwards the characters (ASCII "0" to "9", "A" to "F"),
' most significant first, as in every string of the language. A printing routine takes
' it as an array argument (SerialPrint NumberText()) or reads it character by character:
'
'   NumberToText Reading
'   FOR K = 1 TO NumberText(0)
'     ... NumberText(K) ...
'   NEXT
'
' The text stays until the next call of either routine. The value may be a constant, a
' variable or an expression; a byte is taken as a word with a high byte of 0. The
' routines' own variables begin with SysNumber or SysHex and are not kept between calls.
'
' For signed and 32-bit numbers, routines of the same shape (a value in, the text in
' NumberText, a "-" first for a negative number) will fill the same string, which then
' grows to 12 bytes; a printing routine written for NumberText needs no change.
'
' Register destinations and STATUS bits are written as numbers (d = 0 for W, 1 for the
' file register; bit 0 is C, bit 2 is Z), so that no define of a program can change them.

SUB NumberToText(#NR SysNumberValue AS WORD)
  ' Each power of ten is subtracted as often as it fits; the count is the digit. The
  ' value left over is the units digit, always written.
  SysNumberLength = 0
  SysNumberDigitOf 10000
  SysNumberDigitOf 1000
  SysNumberDigitOf 100
  SysNumberDigitOf 10
  SysNumberPut SysNumberValue
  NumberText(0) = SysNumberLength
END SUB

SUB SysNumberDigitOf(#NR SysNumberPower AS WORD)
  ' SysNumberDigit = SysNumberValue / SysNumberPower, SysNumberValue keeps the rest;
  ' the digit is written unless it is a leading zero.
  SysNumberDigit = 0
SysNumberDigitTry:
  movf SysNumberPower_H,0
  subwf SysNumberValue_H,0
  btfss STATUS,0
  goto SysNumberDigitFound
  btfss STATUS,2
  goto SysNumberDigitTake
  movf SysNumberPower,0
  subwf SysNumberValue,0
  btfss STATUS,0
  goto SysNumberDigitFound
SysNumberDigitTake:
  movf SysNumberPower,0
  subwf SysNumberValue,1
  btfss STATUS,0
  decf SysNumberValue_H,1
  movf SysNumberPower_H,0
  subwf SysNumberValue_H,1
  incf SysNumberDigit,1
  goto SysNumberDigitTry
SysNumberDigitFound:
  IF SysNumberDigit = 0 THEN
    IF SysNumberLength = 0 THEN EXIT SUB
  END IF
  SysNumberPut SysNumberDigit
END SUB

SUB NumberToHex(#NR SysHexValue AS WORD, SysHexWidth)
  ' The digit to write is always the top four bits of the word: the value is first
  ' moved up by the digits left out, then by one digit after each digit written.
  SysNumberLength = 0
  IF SysHexWidth > 4 THEN SysHexWidth = 0
  IF SysHexWidth = 0 THEN SysHexWidth = 4
  SysHexSkip = 4 - SysHexWidth
SysHexSkipDigit:
  movf SysHexSkip,1
  btfsc STATUS,2
  goto SysHexNextDigit
  SysHexDigitUp
  decf SysHexSkip,1
  goto SysHexSkipDigit
SysHexNextDigit:
  swapf SysHexValue_H,0
  andlw 15
  movwf SysHexDigit
  SysNumberPut SysHexDigit
  SysHexDigitUp
  decfsz SysHexWidth,1
  goto SysHexNextDigit
  NumberText(0) = SysNumberLength
END SUB

SUB SysHexDigitUp
  ' SysHexValue = SysHexValue * 16, in 16 bits.
  swapf SysHexValue_H,0
  andlw 240
  movwf SysHexValue_H
  swapf SysHexValue,0
  andlw 15
  iorwf SysHexValue_H,1
  swapf SysHexValue,0
  andlw 240
  movwf SysHexValue
END SUB

SUB SysNumberPut(#NR SysNumberChar)
  ' Appends the digit SysNumberChar (0 to 15) to NumberText as its character, the
  ' count kept in SysNumberLength until the text is complete. The
  ' string is declared here, in the routine that every user of it includes, so that a
  ' program without numbers as text gives it no RAM.
  DIM NumberText(6)
  SysNumberChar = SysNumberChar + 48
  IF SysNumberChar > 57 THEN SysNumberChar = SysNumberChar + 7
  SysNumberLength = SysNumberLength + 1
  NumberText(SysNumberLength) = SysNumberChar
END SUB
