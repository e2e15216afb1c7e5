' I2C: a bus master, with the chip's MSSP module where it has one (16F877A and the
' like) and with two pins of any port otherwise.
'
'   I2CStart                 a start condition (the bus must be free)
'   I2CRestart               a repeated start, inside a transfer (to read after writing);
'                            without the MSSP a stop and a start
'   I2CSend value            sends a byte; I2CAck is then 1 when the device acknowledged
'                            it, 0 when it did not
'   X = I2CReceive(ACK)      receives a byte and acknowledges it (more bytes will be
'                            read); I2CReceive(NACK) does not: the last byte of a read
'   I2CStop                  a stop condition: the bus is free again
'
' Both lines need pull-up resistors (4.7 kilohms at 100 kHz). The clock runs at about
' I2C_KHZ kilohertz, 100 unless the program defines another (400 for fast mode); with the
' MSSP the baud register is ChipMHz * 250 / I2C_KHZ - 1, rounded. Without the MSSP, or
' when the program defines I2C_SOFTWARE as 1 (#define I2C_SOFTWARE 1), the lines are
' driven by the routines: a line is pulled low by making its pin an output at 0 and let
' go (pulled high by the resistor) by making it an input; each half of a clock period
' is at least WAIT 5 us, so the clock is at most 100 kHz. The pins are I2C_SDA and I2C_SCL: by
' default PORTC.4 and PORTC.3 (the MSSP pins of the 16F87x), PORTA.1 and PORTA.0 on the
' 16F628A family and the 16F84, PORTB.1 and PORTB.4 on the 16F88 (its SSP has no I2C
' master) and GPIO.1 and GPIO.0 on the 8-pin chips. With the MSSP they must stay
' the module's pins. The routines make the pins inputs; a device holding the clock low
' (clock stretching) is waited for in the software version.

#define ACK 1
#define NACK 0
#define I2C_KHZ 100
#ifdef CHIPNAME 16F627, 16F628, 16F627A, 16F628A, 16F648A, 16F83, 16F84, 16F84A
#define I2C_SDA PORTA.1
#define I2C_SCL PORTA.0
#endif
#ifdef CHIPNAME 16F87, 16F88
#define I2C_SDA PORTB.1
#define I2C_SCL PORTB.4
#endif
#ifdef CHIPNAME 12F629, 12F675, 12F683, 12F635, 12F615, 12F609
#define I2C_SDA GPIO.1
#define I2C_SCL GPIO.0
#endif
#define I2C_SDA PORTC.4
#define I2C_SCL PORTC.3

#script
I2CHardware = 0
IF HW_MSSP = 1 THEN
  I2CHardware = 1
END IF
IF I2C_SOFTWARE = 1 THEN
  I2CHardware = 0
END IF
I2CBaud = int(ChipMHz * 250 / I2C_KHZ - 0.5)
#endscript

sub I2CStart
#ifdef I2CHardware 1
  IF SSPCON.5 = 0 THEN I2CSetup
  ' (bit 5 is SSPEN, bit 6 of SSPCON2 ACKSTAT, bit 3 of PIR1 SSPIF)
  SET SSPCON2.SEN ON
  I2CWait
#endif
#ifdef I2CHardware 0
  I2CBitStart
#endif
end sub

sub I2CRestart
#ifdef I2CHardware 1
  SET SSPCON2.RSEN ON
  I2CWait
#endif
#ifdef I2CHardware 0
  ' A stop, then a start: what a single master needs of a repeated start (gpsim's
  ' 24xx024 does not answer a repeated start made by the pins).
  I2CStop
  I2CBitStart
#endif
end sub

sub I2CStop
#ifdef I2CHardware 1
  SET SSPCON2.PEN ON
  I2CWait
#endif
#ifdef I2CHardware 0
  ' SDA rises while SCL is high.
  SET I2C_SDA OFF
  DIR I2C_SDA OUT
  WAIT 5 us
  I2CClockHigh
  DIR I2C_SDA IN
  WAIT 5 us
#endif
end sub

sub I2CSend(#NR I2CByte)
#ifdef I2CHardware 1
  SSPBUF = I2CByte
  I2CWait
  ' The acknowledge is known once the transmission is over (R/W, bit 2 of SSPSTAT, 0).
  WAIT WHILE SSPSTAT.2 = 1
  I2CAck = 1
  IF SSPCON2.6 = 1 THEN I2CAck = 0
#endif
#ifdef I2CHardware 0
  ' Eight bits, the highest first, each set while the clock is low; then the device's
  ' acknowledge: it pulls SDA low during the ninth clock.
  FOR I2CBitsLeft = 1 TO 8
    IF I2CByte.7 = 0 THEN
      SET I2C_SDA OFF
      DIR I2C_SDA OUT
    END IF
    IF I2CByte.7 = 1 THEN DIR I2C_SDA IN
    I2CClockPulse
    SET STATUS.C 0
    ROTATE I2CByte LEFT
  NEXT
  DIR I2C_SDA IN
  WAIT 5 us
  I2CClockHigh
  I2CAck = 1
  IF I2C_SDA = 1 THEN I2CAck = 0
  I2CClockLow
#endif
end sub

function I2CReceive(#NR I2CGiveAck)
#ifdef I2CHardware 1
  SET SSPCON2.RCEN ON
  I2CWait
  I2CReceive = SSPBUF
  SET SSPCON2.ACKDT ON
  IF I2CGiveAck = 1 THEN SET SSPCON2.ACKDT OFF
  SET SSPCON2.ACKEN ON
  I2CWait
#endif
#ifdef I2CHardware 0
  DIR I2C_SDA IN
  I2CReceive = 0
  FOR I2CBitsLeft = 1 TO 8
    WAIT 5 us
    I2CClockHigh
    SET STATUS.C 0
    ROTATE I2CReceive LEFT
    IF I2C_SDA = 1 THEN I2CReceive.0 = 1
    I2CClockLow
  NEXT
  IF I2CGiveAck = 1 THEN
    SET I2C_SDA OFF
    DIR I2C_SDA OUT
  END IF
  I2CClockPulse
  DIR I2C_SDA IN
#endif
end function

#ifdef I2CHardware 1
' The MSSP as bus master: both pins inputs, slew-rate control off, the baud rate.
sub I2CSetup
#ifdef I2CHardware 1
  DIR I2C_SCL IN
  DIR I2C_SDA IN
  SSPSTAT = 0x80
  SSPADD = I2CBaud
  SSPCON = 0x28
  SET PIR1.3 OFF
#endif
end sub

' Waits until the MSSP has finished what it was asked to do.
sub I2CWait
#ifdef I2CHardware 1
  WAIT UNTIL PIR1.3 = 1
  SET PIR1.3 OFF
#endif
end sub
#endif

#ifdef I2CHardware 0
' SDA falls while SCL is high; then SCL low, ready for the first bit.
sub I2CBitStart
#ifdef I2CHardware 0
  DIR I2C_SDA IN
  WAIT 5 us
  I2CClockHigh
  SET I2C_SDA OFF
  DIR I2C_SDA OUT
  WAIT 5 us
  I2CClockLow
#endif
end sub

' One clock pulse for the bit now on SDA.
sub I2CClockPulse
#ifdef I2CHardware 0
  WAIT 5 us
  I2CClockHigh
  I2CClockLow
#endif
end sub

' Lets SCL go high and waits while a device still holds it low; then half a period.
sub I2CClockHigh
#ifdef I2CHardware 0
  DIR I2C_SCL IN
  WAIT UNTIL I2C_SCL = 1
  WAIT 5 us
#endif
end sub

sub I2CClockLow
#ifdef I2CHardware 0
  SET I2C_SCL OFF
  DIR I2C_SCL OUT
#endif
end sub
#endif
