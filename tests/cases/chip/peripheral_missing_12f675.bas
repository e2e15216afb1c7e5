' The 12F675 has a converter and data EEPROM but no USART: only the serial routines are
' reported, at the first line that uses one (a function's use counts as its line).
'@expect error prog.bas:6: The 12F675 has no USART (X = SERIALRECEIVE)
#chip 12F675, 4
Y = ADCRead8(1)
X = SerialReceive
EEPROMWrite 1, Y
SerialPrintNumber Y
