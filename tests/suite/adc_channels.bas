' Two channels at two voltages from gpsim's pull-up modules: AN1 at 1.0 V (205 of 1023,
' 51 of 255) and AN0 at 4.0 V (818, 204), read one after the other and again in the
' other order, so each read selects its own channel (allow 1 step either way).
'@chips 16F877A 12F675 16F88 16F887 16F690
'@script module library libgpsim_modules.so.0
'@script module load pullup V0
'@script V0.resistance = 100.0
'@script V0.voltage = 4.0
'@script module load pullup V1
'@script V1.resistance = 100.0
'@script V1.voltage = 1.0
'@script node an0node
'@script node an1node
'@on 16F877A 16F88 16F887 16F690: script attach an0node V0.pin porta0
'@on 16F877A 16F88 16F887 16F690: script attach an1node V1.pin porta1
'@on 12F675: script attach an0node V0.pin gpio0
'@on 12F675: script attach an1node V1.pin gpio1
'@expect word LOWV >= 204
'@expect word LOWV <= 206
'@expect word HIGHV >= 817
'@expect word HIGHV <= 819
'@expect LOW8 >= 50
'@expect LOW8 <= 52
'@expect HIGH8 >= 203
'@expect HIGH8 <= 205
'@cycles 40000
#chip 16F877A, 4
DIM LOWV AS WORD
DIM HIGHV AS WORD
ADCRead10 1, LOWV
ADCRead10 0, HIGHV
HIGH8 = ADCRead8(0)
LOW8 = ADCRead8(1)
