' Setting: a brightness level (0 to 7) kept in the data EEPROM, so that it survives a
' reset or a power cut. At start the level is read back (an erased EEPROM holds 255:
' then the level is 3) and shown on the LEDs of PORTB. Each press of the button on RA0
' (high while pressed) steps the level up, round from 7 to 0, shows it and saves it.
#chip 16F628A, 4

DIR PORTB 0
DIR PORTA.0 IN
LEVEL = EEPROMRead(0)
IF LEVEL > 7 THEN LEVEL = 3
PORTB = LEVEL
DO
  WAIT UNTIL PORTA.0 = 1
  LEVEL = LEVEL + 1
  IF LEVEL > 7 THEN LEVEL = 0
  PORTB = LEVEL
  EEPROMWrite 0, LEVEL
  WAIT 20 ms
  WAIT UNTIL PORTA.0 = 0
  WAIT 20 ms
LOOP
