' Software serial times bits of 14 to 766 instruction cycles: 1200 baud at 20 MHz would
' need 4167, reported once, at the first line of the main program that uses a routine
' (the SUBs' lines come after the main program's).
'@expect error prog.bas:8: SoftSerialBaud 1200: one bit would last 4167 instruction cycles at 20 MHz; software serial times bits of 14 to 766 cycles (X = SOFTSERIALRECEIVE)
#chip 16F628A, 20
#define SoftSerialBaud 1200
GREET
X = SoftSerialReceive
END
SUB GREET
  SoftSerialSend 65
END SUB
