' Kestrel low-level library: the chip's data EEPROM, a byte at a time.
'
'   EEPROMWrite address, value   writes the byte and waits until the write is done
'                                (some 4 ms on a real chip); interrupts are held off
'                                during the unlock sequence and restored after it
'   X = EEPROMRead(address)      the byte at the address
'
' Addresses count from 0 (0 to 127 on the 16F628A and 12F675, 0 to 255 on the 16F877A).
' A chip without data EEPROM gets an error at the first line that uses one of these.
' The EEPROM keeps its bytes when the chip is off: a program reads its setting at
' start and writes it back only when it changes (each byte stands some 100,000 writes).
'
' Bits are numbers (EECON1: 0 RD, 1 WR, 2 WREN, 7 EEPGD, which chooses program memory on
' the chips that have it and is kept clear; INTCON: 7 GIE), so that no define of a
' program can change them.

SUB EEPROMWrite(#NR SysEEPROMAddress, SysEEPROMValue)
  EEADR = SysEEPROMAddress
  EEDATA = SysEEPROMValue
  movf INTCON,0
  movwf SysEEPROMIntcon
  bcf INTCON,7
  bcf EECON1,7
  bsf EECON1,2
  movlw 85
  movwf EECON2
  movlw 170
  movwf EECON2
  bsf EECON1,1
  bcf EECON1,2
SysEEPROMWriting:
  btfsc EECON1,1
  goto SysEEPROMWriting
  btfsc SysEEPROMIntcon,7
  bsf INTCON,7
END SUB

FUNCTION EEPROMRead(SysEEPROMAddress)
  EEADR = SysEEPROMAddress
  bcf EECON1,7
  bsf EECON1,0
  movf EEDATA,0
  movwf EEPROMRead
END FUNCTION
