' Two bytes written to gpsim's 24xx024 EEPROM at address 0x10 and read back with a
' repeated start, through the MSSP of the 16F877A and through the pins on the others;
' every byte is acknowledged.
'@chips 16F84 16F628A 16F877A 16F88 12F675
'@script module library libgpsim_modules.so.0
'@script module load e24xx024 ee
'@script module load pullup pu1
'@script module load pullup pu2
'@script pu1.resistance = 4700
'@script pu2.resistance = 4700
'@script node sda
'@script node scl
'@on 16F877A: script attach sda portc4 pu1.pin ee.SDA
'@on 16F877A: script attach scl portc3 pu2.pin ee.SCL
'@on 16F84 16F628A: script attach sda porta1 pu1.pin ee.SDA
'@on 16F84 16F628A: script attach scl porta0 pu2.pin ee.SCL
'@on 16F88: script attach sda portb1 pu1.pin ee.SDA
'@on 16F88: script attach scl portb4 pu2.pin ee.SCL
'@on 12F675: script attach sda gpio1 pu1.pin ee.SDA
'@on 12F675: script attach scl gpio0 pu2.pin ee.SCL
'@expect FIRST = 0x5A
'@expect SECOND = 0xC3
'@expect ACKS = 6
'@cycles 400000
#chip 16F628A, 4
ACKS = 0
I2CStart
I2CSend 0xA0
ACKS = ACKS + I2CAck
I2CSend 0x10
ACKS = ACKS + I2CAck
I2CSend 0x5A
ACKS = ACKS + I2CAck
I2CSend 0xC3
ACKS = ACKS + I2CAck
I2CStop
WAIT 6 ms
I2CStart
I2CSend 0xA0
ACKS = ACKS + I2CAck
I2CSend 0x10
I2CRestart
I2CSend 0xA1
ACKS = ACKS + I2CAck
FIRST = I2CReceive(ACK)
SECOND = I2CReceive(NACK)
I2CStop
