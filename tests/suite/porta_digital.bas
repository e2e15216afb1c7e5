' PORTA as digital pins: each chip needs its own set-up (comparators off on the 16F628A,
' the A/D pins made digital on the 16F877A and 16F88), chosen by #IFDEF on the chip's
' name. Outputs are written bit by bit and read back through the port, which reads 0 on
' a pin left analog. The 16F877A also counts on PORTD.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect READBACK = 0x05
'@expect BIT2 = 1
'@expect TRISA = 0xF0
'@on 16F877A: expect PORTD = 10
'@on 16F877A: expect TRISD = 0
'@cycles 20000
#chip 16F628A, 4
#IFDEF CHIPNAME 16F628A
CMCON = 7
#ENDIF
#IFDEF CHIPNAME 16F877A
ADCON1 = 6
#ENDIF
#IFDEF CHIPNAME 16F88
ANSEL = 0
CMCON = 7
#ENDIF
DIR PORTA B'11110000'
PORTA = 0
SET PORTA.0 ON
SET PORTA.2 ON
READBACK = PORTA AND 0x0F
BIT2 = 0
IF PORTA.2 = 1 THEN BIT2 = 1
#IFDEF CHIPNAME 16F877A
DIR PORTD 0
PORTD = 0
FOR I = 1 TO 10
  PORTD = PORTD + 1
NEXT
#ENDIF
