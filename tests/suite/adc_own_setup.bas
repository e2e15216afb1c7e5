' A program that wants an analog input sets it up itself, after the start-up code has
' made every pin digital: AN0 analog, the converter on, one conversion of the 2.5 V that
' gpsim's pull-up module holds on the pin (half of VDD: ADRESH of the left-justified
' result reads 127 or 128). The neighbouring pin stays digital and reads the high
' level a stimulus drives on it.
'@chips 12F675 16F88 16F877A
'@script module library libgpsim_modules.so.0
'@script module load pullup V1
'@script V1.resistance = 100.0
'@script V1.voltage = 2.5
'@script node analognode
'@script stimulus asynchronous_stimulus
'@script initial_state 1
'@script start_cycle 0
'@script period 1000000
'@script { 10, 1 }
'@script name high
'@script end
'@script node readnode
'@on 16F88 16F877A: script attach analognode V1.pin porta0
'@on 16F88 16F877A: script attach readnode porta1 high
'@on 12F675: script attach analognode V1.pin gpio0
'@on 12F675: script attach readnode gpio1 high
'@expect RESULT >= 127
'@expect RESULT <= 128
'@expect READING = 1
'@cycles 30000
#chip 16F88, 4
#IFDEF CHIPNAME 12F675
' ANS0 analog, conversion clock Fosc/8; left justified, VDD reference, channel 0, on.
ANSEL = 0x11
ADCON0 = 0x01
#ENDIF
#IFDEF CHIPNAME 16F88
ANSEL = 0x01
ADCON1 = 0
ADCON0 = 0x41
#ENDIF
#IFDEF CHIPNAME 16F877A
' AN0 analog only (PCFG = 1110), left justified.
ADCON1 = 0x0E
ADCON0 = 0x41
#ENDIF
WAIT 1 MS
#IFDEF CHIPNAME 12F675
SET ADCON0.1 ON
DO WHILE ADCON0.1 ON
LOOP
READING = 0
IF GPIO.1 ON THEN READING = 1
#ENDIF
#IFDEF CHIPNAME 16F88, 16F877A
SET ADCON0.2 ON
DO WHILE ADCON0.2 ON
LOOP
READING = 0
IF PORTA.1 ON THEN READING = 1
#ENDIF
RESULT = ADRESH
