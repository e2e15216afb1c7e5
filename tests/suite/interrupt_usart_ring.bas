' A UsartRX handler stores each received byte into a ring buffer of 4 bytes; gpsim's
' usart module sends six bytes at 9600 baud. The main program waits for the sixth and
' then reads the ring: the last four bytes, the oldest at TAIL. Reading RCREG in the
' handler clears the flag.
'@chips 16F628A 16F877A
'@script frequency 4000000
'@script module library libgpsim_modules.so.0
'@script module load usart U1
'@script U1.txbaud = 9600
'@script node PICRX
'@on 16F628A: script attach PICRX portb1 U1.TXPIN
'@on 16F877A: script attach PICRX portc7 U1.TXPIN
'@script break c 3000
'@script run
'@script U1.tx = 0x41
'@script break c 5000
'@script run
'@script U1.tx = 0x42
'@script break c 7000
'@script run
'@script U1.tx = 0x43
'@script break c 9000
'@script run
'@script U1.tx = 0x44
'@script break c 11000
'@script run
'@script U1.tx = 0x45
'@script break c 13000
'@script run
'@script U1.tx = 0x46
'@expect GOT = 6
'@expect HEAD = 2
'@expect OLD1 = 0x43
'@expect OLD2 = 0x44
'@expect OLD3 = 0x45
'@expect OLD4 = 0x46
'@cycles 200000
#chip 16F628A, 4
DIM RING(4)
GOT = 0
HEAD = 0
' 9600 baud at 4 MHz: BRGH = 1, SPBRG = 25; receiver and serial port on
SPBRG = 25
TXSTA = B'00100100'
RCSTA = B'10010000'
ON INTERRUPT UsartRX CALL RECEIVED
WAIT UNTIL GOT = 6
INTOFF
OLD1 = RING(HEAD)
HEAD2 = (HEAD + 1) AND 3
OLD2 = RING(HEAD2)
HEAD2 = (HEAD + 2) AND 3
OLD3 = RING(HEAD2)
HEAD2 = (HEAD + 3) AND 3
OLD4 = RING(HEAD2)
END

SUB RECEIVED
  RING(HEAD) = RCREG
  HEAD = (HEAD + 1) AND 3
  GOT = GOT + 1
END SUB
