' SPI: a bus master in mode 0 (the clock idles low, data is read on its rising edge),
' the highest bit first, with the chip's SSP or MSSP module where it has one and with
' three pins of any ports otherwise.
'
'   SPIStart                sets the pins (and the module) up; call it once first
'   X = SPITransfer(value)  sends a byte and returns the byte received meanwhile
'
' A device's chip-select line is an ordinary pin of the program (SET it low around the
' transfers). With the module the clock is the instruction clock divided by SPI_DIVIDER:
' 1 (ChipMHz / 4 MHz), 4 or 16; 4 unless the program defines another. Without the module,
' or when the program defines SPI_SOFTWARE as 1 (#define SPI_SOFTWARE 1), the routine
' drives the pins itself, about 20 instruction cycles a bit. The pins are SPI_SCK
' (clock), SPI_SDO (data out) and SPI_SDI (data in): by default PORTC.3, PORTC.5 and
' PORTC.4 (the module's pins on the 16F87x), PORTB.4, PORTB.2 and PORTB.1 on the 16F88,
' PORTA.0, PORTA.1 and PORTA.2 on the 16F628A family and the 16F84, and GPIO.0, GPIO.1
' and GPIO.2 on the 8-pin chips. With the module they must stay the module's pins.

#define SPI_DIVIDER 4
#ifdef CHIPNAME 16F87, 16F88
#define SPI_SCK PORTB.4
#define SPI_SDO PORTB.2
#define SPI_SDI PORTB.1
#endif
#ifdef CHIPNAME 16F627, 16F628, 16F627A, 16F628A, 16F648A, 16F83, 16F84, 16F84A
#define SPI_SCK PORTA.0
#define SPI_SDO PORTA.1
#define SPI_SDI PORTA.2
#endif
#ifdef CHIPNAME 12F629, 12F675, 12F683, 12F635, 12F615, 12F609
#define SPI_SCK GPIO.0
#define SPI_SDO GPIO.1
#define SPI_SDI GPIO.2
#endif
#define SPI_SCK PORTC.3
#define SPI_SDO PORTC.5
#define SPI_SDI PORTC.4

#script
SPIHardware = 0
IF HW_SSP = 1 THEN
  SPIHardware = 1
END IF
IF SPI_SOFTWARE = 1 THEN
  SPIHardware = 0
END IF
' SSPCON: SSPEN and the master clock (0: Fosc/4, 1: Fosc/16, 2: Fosc/64)
SPIControl = 0x21
IF SPI_DIVIDER = 1 THEN
  SPIControl = 0x20
END IF
IF SPI_DIVIDER = 16 THEN
  SPIControl = 0x22
END IF
#endscript

sub SPIStart
  DIR SPI_SCK OUT
  DIR SPI_SDO OUT
  DIR SPI_SDI IN
  SET SPI_SCK OFF
#ifdef SPIHardware 1
  ' CKE = 1: the output changes as the clock falls, for mode 0.
  SSPSTAT = 0x40
  SSPCON = SPIControl
#endif
end sub

function SPITransfer(#NR SPIOut)
#ifdef SPIHardware 1
  SSPBUF = SPIOut
  ' BF, bit 0 of SSPSTAT: the byte received is in SSPBUF.
  WAIT UNTIL SSPSTAT.0 = 1
  SPITransfer = SSPBUF
#endif
#ifdef SPIHardware 0
  SPITransfer = 0
  FOR SPIBitsLeft = 1 TO 8
    SPI_SDO = SPIOut.7
    SET SPI_SCK ON
    SET STATUS.C 0
    ROTATE SPITransfer LEFT
    IF SPI_SDI = 1 THEN SPITransfer.0 = 1
    SET SPI_SCK OFF
    SET STATUS.C 0
    ROTATE SPIOut LEFT
  NEXT
#endif
end function
