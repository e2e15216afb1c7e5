' Thermometer: an LM35 temperature sensor (10 mV per degree Celsius) on AN0 (RA0), read
' once a second and sent over the serial port at 9600 baud as "Temperature: 24 C".
' With the supply of 5 V as the reference, one step of the 10-bit reading is 4.9 mV,
' so the temperature is the reading times 49 / 100.
#chip 16F877A, 4

DIM READING AS WORD
DIM CELSIUS AS WORD
SerialStart 9600
DO
  ADCRead10 0, READING
  CELSIUS = READING * 49 / 100
  SerialPrint "Temperature: "
  SerialPrintNumber CELSIUS
  SerialPrint " C"
  SerialNewLine
  WAIT 1 s
LOOP
