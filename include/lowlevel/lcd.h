' LCD: a text display with an HD44780 controller (or a compatible one) on a 4-bit bus.
'
'   LCDInit                 sets the display up: two lines, 5x8 dots, display on, no
'                           cursor, cleared; call it once before the others
'   LCDClear                clears the display and puts the cursor at row 0, column 0
'   LCDLocate row, column   moves the cursor: rows 0 to 3, columns from 0
'   LCDPrint "text"         writes the characters of a string literal or a string
'                           variable (LCDPrint Name())
'   LCDPrintNumber value    writes a number (a byte or a word) in decimal, without
'                           leading zeros
'   LCDPrintHex value, width  writes width hexadecimal digits of it (1 to 4)
'   LCDWrite code           writes one character (its code: LCDWrite 65 shows "A")
'   LCDCommand code         sends a command byte of the controller
'
' The display's R/W line is tied to ground: the routines never read the busy flag but
' wait out the longest busy time of the controller (50 us after a byte, 2 ms after a
' clear; LCDInit waits 40 ms for the display to power up first). The pins are chosen
' by defines, any output pins of any ports:
'   LCD_RS (register select), LCD_E (enable), LCD_D4, LCD_D5, LCD_D6, LCD_D7 (data)
' By default RS is PORTB.2, E is PORTB.3 and D4 to D7 are PORTB.4 to PORTB.7. A program
' chooses others by defining them itself, for example
'   #define LCD_RS PORTA.2
' LCDInit makes the six pins outputs. An 8-pin chip such as the 12F675 has five output
' pins, one fewer than the bus needs.

#define LCD_RS PORTB.2
#define LCD_E PORTB.3
#define LCD_D4 PORTB.4
#define LCD_D5 PORTB.5
#define LCD_D6 PORTB.6
#define LCD_D7 PORTB.7

sub LCDInit
  DIR LCD_RS OUT
  DIR LCD_E OUT
  DIR LCD_D4 OUT
  DIR LCD_D5 OUT
  DIR LCD_D6 OUT
  DIR LCD_D7 OUT
  SET LCD_RS OFF
  SET LCD_E OFF
  WAIT 40 ms
  ' Three times "8-bit bus" whatever mode the controller is in, then "4-bit bus".
  LCDNibble 3
  WAIT 5 ms
  LCDNibble 3
  WAIT 1 ms
  LCDNibble 3
  WAIT 1 ms
  LCDNibble 2
  WAIT 1 ms
  ' 4-bit bus, two lines, 5x8 dots; display on, no cursor; cleared; moving right.
  LCDCommand 0x28
  LCDCommand 0x0C
  LCDClear
  LCDCommand 0x06
end sub

sub LCDClear
  LCDCommand 1
  WAIT 2 ms
end sub

sub LCDLocate(#NR LCDRow, LCDColumn)
  ' The first address of each row of the display memory: 0, 64, 20, 84.
  LCDAddress = LCDColumn
  IF LCDRow = 1 THEN LCDAddress = LCDColumn + 64
  IF LCDRow = 2 THEN LCDAddress = LCDColumn + 20
  IF LCDRow = 3 THEN LCDAddress = LCDColumn + 84
  LCDCommand LCDAddress OR 128
end sub

sub LCDPrint(LCDText())
  FOR LCDIndex = 1 TO LCDText(0)
    LCDWrite LCDText(LCDIndex)
  NEXT
end sub

sub LCDPrintNumber(#NR LCDNumber AS WORD)
  NumberToText LCDNumber
  LCDPrint NumberText()
end sub

sub LCDPrintHex(#NR LCDNumber AS WORD, LCDWidth)
  NumberToHex LCDNumber, LCDWidth
  LCDPrint NumberText()
end sub

sub LCDWrite(#NR LCDByte)
  SET LCD_RS ON
  LCDSendByte LCDByte
end sub

sub LCDCommand(#NR LCDByte)
  SET LCD_RS OFF
  LCDSendByte LCDByte
end sub

' The high nibble, then the low one; then the controller's busy time.
sub LCDSendByte(#NR LCDOut)
  LCDHigh = LCDOut
  swapf LCDHigh,F
  LCDNibble LCDHigh
  LCDNibble LCDOut
  WAIT 50 us
end sub

' Puts the low four bits on D4 to D7 and pulses E (high for at least 450 ns).
sub LCDNibble(#NR LCDBits)
  LCD_D4 = LCDBits.0
  LCD_D5 = LCDBits.1
  LCD_D6 = LCDBits.2
  LCD_D7 = LCDBits.3
  SET LCD_E ON
  nop
  nop
  SET LCD_E OFF
end sub
