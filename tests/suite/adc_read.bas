' The converter reads AN0 (GPIO0 on the 12F675), where gpsim's pull-up module holds
' 2.5 V (half of the supply: 511 or 512 of 1023, 127 or 128 of 255), with the start-up
' code having made every pin digital; the read makes the pin analog itself. The
' neighbouring pin stays a digital input and reads the high level driven on it. At
' 20 MHz the conversion clock is Fosc/32; adc_channels.bas reads at 4 MHz (Fosc/8).
'@chips 16F877A 12F675 16F88 16F887 16F690
'@script module library libgpsim_modules.so.0
'@script module load pullup V1
'@script V1.resistance = 100.0
'@script V1.voltage = 2.5
'@script node analognode
'@on 16F877A 16F88 16F887 16F690: script attach analognode V1.pin porta0
'@on 12F675: script attach analognode V1.pin gpio0
'@on 16F877A 16F88 16F887 16F690: drive porta1 10=1
'@on 12F675: drive gpio1 10=1
'@expect word READING >= 510
'@expect word READING <= 513
'@expect SHORT >= 127
'@expect SHORT <= 128
'@expect DIGITAL = 1
'@cycles 30000
#chip 16F877A, 20
DIM READING AS WORD
WAIT 1 ms
SHORT = ADCRead8(0)
ADCRead10 0, READING
DIGITAL = 0
#IFDEF CHIPNAME 12F675
IF GPIO.1 ON THEN DIGITAL = 1
#ENDIF
#IFDEF CHIPNAME 16F877A, 16F88, 16F887, 16F690
IF PORTA.1 ON THEN DIGITAL = 1
#ENDIF
