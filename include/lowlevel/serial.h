' Kestrel low-level library: the hardware serial port (USART), 8 data bits, no parity,
' one stop bit.
'
'   SerialStart baud            sets the port up: the baud rate (a number) is worked out
'                               from the #CHIP clock by the compiler, which reports a
'                               rate it cannot make within 2%; the TX pin becomes an
'                               output, the RX pin an input, sender and receiver are on
'   SerialSend value            sends a byte, waiting while the sender is busy
'   X = SerialReceive           the next byte received, waiting until there is one
'   IF SerialReady THEN ...     255 when a received byte waits, 0 when none (no wait)
'   SerialPrint "text"          sends the characters of a string (literal or variable,
'                               or any array holding a length and characters)
'   SerialPrintNumber value     sends a byte or word as decimal digits (NumberToText)
'   SerialPrintHex value, width sends width hexadecimal digits (NumberToHex)
'   SerialNewLine               sends a carriage return and a line feed
'
' A chip without a USART gets an error at the first line that uses one of these. The
' pins are the chip's own: RC6 (TX) and RC7 (RX) on the 16F87x(A), RB2 and RB1 on the
' 16F627(A)/628(A)/648A, RB5 and RB2 on the 16F87/88, RB7 and RB5 on the 16F687/689/690.
' A receiver that has overrun (a third byte came before two were read) is restarted by
' SerialReceive and SerialReady; the bytes lost are lost.
'
' Signed and 32-bit numbers will print through routines of the same shape
' (SerialPrintInteger, SerialPrintLong) as soon as the language has them.
'
' The STATUS and register bits are numbers (PIR1: 4 TXIF, 5 RCIF; RCSTA: 1 OERR, 4 CREN,
' 7 SPEN), so that no define of a program can change them.

#IFDEF CHIPNAME 16F627, 16F628, 16F627A, 16F628A, 16F648A
#define SysSerialTxPin PORTB.2
#define SysSerialRxPin PORTB.1
#ENDIF
#IFDEF CHIPNAME 16F87, 16F88
#define SysSerialTxPin PORTB.5
#define SysSerialRxPin PORTB.2
#ENDIF
#IFDEF CHIPNAME 16F687, 16F689, 16F690
#define SysSerialTxPin PORTB.7
#define SysSerialRxPin PORTB.5
#ENDIF
#define SysSerialTxPin PORTC.6
#define SysSerialRxPin PORTC.7

SUB SysSerialStart(#NR SysSerialRate, SysSerialMode)
  ' SerialStart baud becomes this call, with SPBRG and TXSTA worked out by the compiler.
  DIR SysSerialTxPin OUT
  DIR SysSerialRxPin IN
  SPBRG = SysSerialRate
  TXSTA = SysSerialMode
  RCSTA = 0x90
END SUB

SUB SerialSend(#NR SysSerialByte)
SysSerialSendWait:
  btfss PIR1,4
  goto SysSerialSendWait
  movf SysSerialByte,0
  movwf TXREG
END SUB

FUNCTION SerialReceive
SysSerialReceiveWait:
  SysSerialRestart
  btfss PIR1,5
  goto SysSerialReceiveWait
  movf RCREG,0
  movwf SerialReceive
END FUNCTION

FUNCTION SerialReady
  SysSerialRestart
  SerialReady = 0
  btfsc PIR1,5
  decf SerialReady,1
END FUNCTION

SUB SysSerialRestart
  ' After an overrun the receiver stops until CREN is cleared and set again.
  btfss RCSTA,1
  goto SysSerialRunning
  bcf RCSTA,4
  bsf RCSTA,4
SysSerialRunning:
END SUB

SUB SerialPrint(SysSerialText())
  SysSerialLength = SysSerialText(0)
  SysSerialIndex = 0
  DO WHILE SysSerialIndex < SysSerialLength
    SysSerialIndex = SysSerialIndex + 1
    SerialSend SysSerialText(SysSerialIndex)
  LOOP
END SUB

SUB SerialPrintNumber(#NR SysSerialValue AS WORD)
  NumberToText SysSerialValue
  SerialPrint NumberText()
END SUB

SUB SerialPrintHex(#NR SysSerialHexValue AS WORD, SysSerialWidth)
  NumberToHex SysSerialHexValue, SysSerialWidth
  SerialPrint NumberText()
END SUB

SUB SerialNewLine
  SerialSend 13
  SerialSend 10
END SUB

' When optimising, the compiler writes SerialStart as its register writes in place and
' calls the routines below for SerialPrintNumber and SerialNewLine: the digits go out as
' they are found, without the NumberText buffer, and a byte to send is passed in W.

SUB SysSerialPrintWord(#NR SysSerialValue AS WORD)
  ' SerialPrintNumber: each power of ten from 10000 down to 1 is subtracted as often as
  ' it fits, the count is the digit, sent unless it is a leading zero; the units digit
  ' is always sent (SysSerialStarted is made non-zero for it: it is at most 15, the
  ' digits ORed). The power's low byte goes to SysSerialDigitW in W; the units fall in.
  SysSerialStarted = 0
  movlw 39
  movwf SysSerialPower_H
  movlw 16
  call SysSerialDigitW
  movlw 3
  movwf SysSerialPower_H
  movlw 232
  call SysSerialDigitW
  clrf SysSerialPower_H
  movlw 100
  call SysSerialDigitW
  movlw 10
  call SysSerialDigitW
  incf SysSerialStarted,1
  movlw 1
SysSerialDigitW:
  movwf SysSerialPower
  SysSerialDigit = 0
SysSerialSubtract:
  movf SysSerialPower,0
  subwf SysSerialValue,1
  movf SysSerialPower_H,0
  btfss STATUS,0
  incf SysSerialPower_H,0
  subwf SysSerialValue_H,1
  btfss STATUS,0
  goto SysSerialRestore
  incf SysSerialDigit,1
  goto SysSerialSubtract
SysSerialRestore:
  movf SysSerialPower,0
  addwf SysSerialValue,1
  movf SysSerialPower_H,0
  btfsc STATUS,0
  incf SysSerialPower_H,0
  addwf SysSerialValue_H,1
  movf SysSerialDigit,0
  iorwf SysSerialStarted,1
  btfsc STATUS,2
  return
  addlw 48
  SysSerialSendW
END SUB

SUB SysSerialNewLine
  ' SerialNewLine: a carriage return and a line feed.
  movlw 13
  SysSerialSendW
  movlw 10
  goto SysSerialSendW
END SUB

SUB SysSerialSendW
  ' Sends W, waiting while the sender is busy (SerialSend with the byte in W).
SysSerialSendWWait:
  btfss PIR1,4
  goto SysSerialSendWWait
  movwf TXREG
END SUB
