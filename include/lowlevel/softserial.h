' Kestrel low-level library: software serial on any two pins, 8 data bits, no parity,
' one stop bit, timed by counting instruction cycles from the #CHIP clock.
'
'   SoftSerialSend value          sends a byte on SoftSerialOut (idle high)
'   X = SoftSerialReceive         waits for a start bit on SoftSerialIn and returns the
'                                 byte (no time-out)
'   SoftSerialPrint "text"        sends a string (literal, variable or array)
'   SoftSerialPrintNumber value   a byte or word in decimal (NumberToText)
'   SoftSerialPrintHex value, w   w hexadecimal digits (NumberToHex)
'   SoftSerialNewLine             a carriage return and a line feed
'
' The pins and the rate are defines; a program that wants others defines them itself,
' before it uses the routines, for example
'   #define SoftSerialOut PORTA.2
'   #define SoftSerialIn PORTA.3
'   #define SoftSerialBaud 19200
' Defaults: PORTB.0 out, PORTB.1 in (GPIO.0 and GPIO.1 on chips without PORTB), 9600
' baud. One bit must last 14 to 4590 instruction cycles (at 4 MHz 218 to 71000 baud,
' at 20 MHz 1090 to 357000); the compiler reports a rate outside that at the first line
' that uses a routine. Each bit is the nearest whole number of cycles (the error of
' 9600 baud at 4 MHz is 0.16%); the cycles are exact when the routine's variables lie in
' bank 0, as they do unless the program fills it. An interrupt during a byte spoils it.
' The sending routine makes its pin an output, the receiving routine its pin an input.

#IFDEF CHIPNAME 12F629, 12F675, 12F683, 12F609, 12F615, 12F617, 12F635, 12F752
#define SoftSerialOut GPIO.0
#define SoftSerialIn GPIO.1
#ENDIF
#define SoftSerialOut PORTB.0
#define SoftSerialIn PORTB.1
#define SoftSerialBaud 9600

#script
' SysSoftBit: instruction cycles of one bit. Each delay of D cycles is a loop of K
' turns of SysSoftTurn cycles (3, and SysSoftStretch more nops when a bit is longer
' than 255 turns of 3 can make), so D = K * SysSoftTurn + 1 + P, with P padding nops.
' Sending: the start bit's edge is 5 cycles before the first delay ends, each data
' bit's loop takes 10 cycles besides its delay. Receiving: the wait loop sees the
' start edge 1.5 cycles late on average, and the first sample, 1.5 bits after the
' edge, comes 4.5 cycles after the half delay and a bit delay; each bit's loop takes
' 7 cycles besides its delay.
SysSoftBit = int(CHIPMHZ * 250000 / SoftSerialBaud + 0.5)
SysSoftStretch = 0
IF SysSoftBit > 766 THEN
SysSoftStretch = int((SysSoftBit + 253) / 255) - 3
END IF
SysSoftTurn = SysSoftStretch + 3
SysSoftRest = SysSoftStretch
IF SysSoftRest > 7 THEN
SysSoftStretchEight = 1
SysSoftRest = SysSoftRest - 8
END IF
IF SysSoftRest > 3 THEN
SysSoftStretchFour = 1
SysSoftRest = SysSoftRest - 4
END IF
IF SysSoftRest > 1 THEN
SysSoftStretchTwo = 1
SysSoftRest = SysSoftRest - 2
END IF
IF SysSoftRest > 0 THEN
SysSoftStretchOne = 1
SysSoftRest = SysSoftRest - 1
END IF
SysSoftSendStartCycles = SysSoftBit - 5
SysSoftSendStartCount = int((SysSoftSendStartCycles - 1) / SysSoftTurn)
SysSoftSendStartPad = SysSoftSendStartCycles - 1 - SysSoftTurn * SysSoftSendStartCount
SysSoftRest = SysSoftSendStartPad
IF SysSoftRest > 15 THEN
SysSoftSendStartPadSixteen = 1
SysSoftRest = SysSoftRest - 16
END IF
IF SysSoftRest > 7 THEN
SysSoftSendStartPadEight = 1
SysSoftRest = SysSoftRest - 8
END IF
IF SysSoftRest > 3 THEN
SysSoftSendStartPadFour = 1
SysSoftRest = SysSoftRest - 4
END IF
IF SysSoftRest > 1 THEN
SysSoftSendStartPadTwo = 1
SysSoftRest = SysSoftRest - 2
END IF
IF SysSoftRest > 0 THEN
SysSoftSendStartPadOne = 1
SysSoftRest = SysSoftRest - 1
END IF
SysSoftSendBitCycles = SysSoftBit - 10
SysSoftSendBitCount = int((SysSoftSendBitCycles - 1) / SysSoftTurn)
SysSoftSendBitPad = SysSoftSendBitCycles - 1 - SysSoftTurn * SysSoftSendBitCount
SysSoftRest = SysSoftSendBitPad
IF SysSoftRest > 15 THEN
SysSoftSendBitPadSixteen = 1
SysSoftRest = SysSoftRest - 16
END IF
IF SysSoftRest > 7 THEN
SysSoftSendBitPadEight = 1
SysSoftRest = SysSoftRest - 8
END IF
IF SysSoftRest > 3 THEN
SysSoftSendBitPadFour = 1
SysSoftRest = SysSoftRest - 4
END IF
IF SysSoftRest > 1 THEN
SysSoftSendBitPadTwo = 1
SysSoftRest = SysSoftRest - 2
END IF
IF SysSoftRest > 0 THEN
SysSoftSendBitPadOne = 1
SysSoftRest = SysSoftRest - 1
END IF
SysSoftSendStopCycles = SysSoftBit
SysSoftSendStopCount = int((SysSoftSendStopCycles - 1) / SysSoftTurn)
SysSoftSendStopPad = SysSoftSendStopCycles - 1 - SysSoftTurn * SysSoftSendStopCount
SysSoftRest = SysSoftSendStopPad
IF SysSoftRest > 15 THEN
SysSoftSendStopPadSixteen = 1
SysSoftRest = SysSoftRest - 16
END IF
IF SysSoftRest > 7 THEN
SysSoftSendStopPadEight = 1
SysSoftRest = SysSoftRest - 8
END IF
IF SysSoftRest > 3 THEN
SysSoftSendStopPadFour = 1
SysSoftRest = SysSoftRest - 4
END IF
IF SysSoftRest > 1 THEN
SysSoftSendStopPadTwo = 1
SysSoftRest = SysSoftRest - 2
END IF
IF SysSoftRest > 0 THEN
SysSoftSendStopPadOne = 1
SysSoftRest = SysSoftRest - 1
END IF
SysSoftReceiveHalfCycles = int(SysSoftBit / 2 + 3)
SysSoftReceiveHalfCount = int((SysSoftReceiveHalfCycles - 1) / SysSoftTurn)
SysSoftReceiveHalfPad = SysSoftReceiveHalfCycles - 1 - SysSoftTurn * SysSoftReceiveHalfCount
SysSoftRest = SysSoftReceiveHalfPad
IF SysSoftRest > 15 THEN
SysSoftReceiveHalfPadSixteen = 1
SysSoftRest = SysSoftRest - 16
END IF
IF SysSoftRest > 7 THEN
SysSoftReceiveHalfPadEight = 1
SysSoftRest = SysSoftRest - 8
END IF
IF SysSoftRest > 3 THEN
SysSoftReceiveHalfPadFour = 1
SysSoftRest = SysSoftRest - 4
END IF
IF SysSoftRest > 1 THEN
SysSoftReceiveHalfPadTwo = 1
SysSoftRest = SysSoftRest - 2
END IF
IF SysSoftRest > 0 THEN
SysSoftReceiveHalfPadOne = 1
SysSoftRest = SysSoftRest - 1
END IF
SysSoftReceiveBitCycles = SysSoftBit - 7
SysSoftReceiveBitCount = int((SysSoftReceiveBitCycles - 1) / SysSoftTurn)
SysSoftReceiveBitPad = SysSoftReceiveBitCycles - 1 - SysSoftTurn * SysSoftReceiveBitCount
SysSoftRest = SysSoftReceiveBitPad
IF SysSoftRest > 15 THEN
SysSoftReceiveBitPadSixteen = 1
SysSoftRest = SysSoftRest - 16
END IF
IF SysSoftRest > 7 THEN
SysSoftReceiveBitPadEight = 1
SysSoftRest = SysSoftRest - 8
END IF
IF SysSoftRest > 3 THEN
SysSoftReceiveBitPadFour = 1
SysSoftRest = SysSoftRest - 4
END IF
IF SysSoftRest > 1 THEN
SysSoftReceiveBitPadTwo = 1
SysSoftRest = SysSoftRest - 2
END IF
IF SysSoftRest > 0 THEN
SysSoftReceiveBitPadOne = 1
SysSoftRest = SysSoftRest - 1
END IF
#endscript

SUB SoftSerialSend(#NR SysSoftByte)
  SET SoftSerialOut ON
  DIR SoftSerialOut OUT
  SysSoftBits = 8
  SET SoftSerialOut OFF
  movlw SysSoftSendStartCount
  movwf SysSoftCount
SysSoftSendStartDelay:
#IFDEF SysSoftStretchOne
  nop
#ENDIF
#IFDEF SysSoftStretchTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
  decfsz SysSoftCount,1
  goto SysSoftSendStartDelay
#IFDEF SysSoftSendStartPadOne
  nop
#ENDIF
#IFDEF SysSoftSendStartPadTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftSendStartPadFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftSendStartPadEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftSendStartPadSixteen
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
#ENDIF
SysSoftSendNext:
  rrf SysSoftByte,1
  btfsc STATUS,0
  goto SysSoftSendOne
  nop
  SET SoftSerialOut OFF
  goto SysSoftSendEdged
SysSoftSendOne:
  SET SoftSerialOut ON
  goto SysSoftSendEdged
SysSoftSendEdged:
  movlw SysSoftSendBitCount
  movwf SysSoftCount
SysSoftSendBitDelay:
#IFDEF SysSoftStretchOne
  nop
#ENDIF
#IFDEF SysSoftStretchTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
  decfsz SysSoftCount,1
  goto SysSoftSendBitDelay
#IFDEF SysSoftSendBitPadOne
  nop
#ENDIF
#IFDEF SysSoftSendBitPadTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftSendBitPadFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftSendBitPadEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftSendBitPadSixteen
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
#ENDIF
  decfsz SysSoftBits,1
  goto SysSoftSendNext
  ' the stop bit comes a bit after the last data bit's edge: 5 cycles more
  nop
  goto SysSoftSendPad
SysSoftSendPad:
  goto SysSoftSendStop
SysSoftSendStop:
  SET SoftSerialOut ON
  movlw SysSoftSendStopCount
  movwf SysSoftCount
SysSoftSendStopDelay:
#IFDEF SysSoftStretchOne
  nop
#ENDIF
#IFDEF SysSoftStretchTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
  decfsz SysSoftCount,1
  goto SysSoftSendStopDelay
#IFDEF SysSoftSendStopPadOne
  nop
#ENDIF
#IFDEF SysSoftSendStopPadTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftSendStopPadFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftSendStopPadEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftSendStopPadSixteen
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
#ENDIF
END SUB

FUNCTION SoftSerialReceive
  DIR SoftSerialIn IN
  SysSoftBits = 8
SysSoftReceiveWait:
  IF SoftSerialIn ON THEN GOTO SysSoftReceiveWait
  movlw SysSoftReceiveHalfCount
  movwf SysSoftCount
SysSoftReceiveHalfDelay:
#IFDEF SysSoftStretchOne
  nop
#ENDIF
#IFDEF SysSoftStretchTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
  decfsz SysSoftCount,1
  goto SysSoftReceiveHalfDelay
#IFDEF SysSoftReceiveHalfPadOne
  nop
#ENDIF
#IFDEF SysSoftReceiveHalfPadTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftReceiveHalfPadFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftReceiveHalfPadEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftReceiveHalfPadSixteen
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
#ENDIF
SysSoftReceiveNext:
  movlw SysSoftReceiveBitCount
  movwf SysSoftCount
SysSoftReceiveBitDelay:
#IFDEF SysSoftStretchOne
  nop
#ENDIF
#IFDEF SysSoftStretchTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftStretchEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
  decfsz SysSoftCount,1
  goto SysSoftReceiveBitDelay
#IFDEF SysSoftReceiveBitPadOne
  nop
#ENDIF
#IFDEF SysSoftReceiveBitPadTwo
  nop
  nop
#ENDIF
#IFDEF SysSoftReceiveBitPadFour
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftReceiveBitPadEight
  nop
  nop
  nop
  nop
  nop
  nop
  nop
  nop
#ENDIF
#IFDEF SysSoftReceiveBitPadSixteen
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
#ENDIF
  bcf STATUS,0
  IF SoftSerialIn ON THEN SET STATUS.0 ON
  rrf SysSoftByte,1
  decfsz SysSoftBits,1
  goto SysSoftReceiveNext
  movf SysSoftByte,0
  movwf SoftSerialReceive
END FUNCTION

SUB SoftSerialPrint(SysSoftText())
  SysSoftLength = SysSoftText(0)
  SysSoftIndex = 0
  DO WHILE SysSoftIndex < SysSoftLength
    SysSoftIndex = SysSoftIndex + 1
    SoftSerialSend SysSoftText(SysSoftIndex)
  LOOP
END SUB

SUB SoftSerialPrintNumber(#NR SysSoftValue AS WORD)
  NumberToText SysSoftValue
  SoftSerialPrint NumberText()
END SUB

SUB SoftSerialPrintHex(#NR SysSoftHexValue AS WORD, SysSoftWidth)
  NumberToHex SysSoftHexValue, SysSoftWidth
  SoftSerialPrint NumberText()
END SUB

SUB SoftSerialNewLine
  SoftSerialSend 13
  SoftSerialSend 10
END SUB
