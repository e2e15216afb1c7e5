' A routine of the hardware library for a peripheral the chip lacks is reported once
' per peripheral, at the first line that uses it, naming the chip: the 16F84 has no
' USART, no converter; its data EEPROM is there.
'@expect error prog.bas:7: The 16F84 has no USART (SERIALPRINT "x")
'@expect error prog.bas:9: The 16F84 has no analog-to-digital converter
#chip 16F84, 4
SerialPrint "x"
X = SerialReady
Y = ADCRead8(0)
EEPROMWrite 1, 2
