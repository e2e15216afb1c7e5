' Data EEPROM: ten bytes written and read back (their sum and the first), the last
' address of the smallest of these EEPROMs (the 64 bytes of the 16F84), and a byte
' written twice keeps the second value.
'@chips 16F877A 16F628A 12F675 16F84
'@expect SUM = 69
'@expect FIRST = 1
'@expect TOP = 165
'@expect AGAIN = 9
'@cycles 200000
#chip 16F877A, 4
FOR K = 0 TO 9
  EEPROMWrite K + 3, K * 7 + 1
NEXT
EEPROMWrite 63, 0xA5
EEPROMWrite 20, 8
EEPROMWrite 20, 9
SUM = 0
FOR K = 0 TO 9
  SUM = SUM + EEPROMRead(K + 3)
NEXT
TOP = EEPROMRead(63)
FIRST = EEPROMRead(3)
AGAIN = EEPROMRead(20)
