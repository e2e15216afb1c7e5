' Software serial times bits of 14 to 4590 instruction cycles: 300 baud at 20 MHz would
' need 16667, reported once, at the first line of the main program that uses a routine
' (the SUBs' lines come after the main program's).
'@expect error prog.bas:8: SoftSerialBaud 300: one bit would last 16667 instruction cycles at 20 MHz; software serial times bits of 14 to 4590 cycles (X = SOFTSERIALRECEIVE)
#chip 16F628A, 20
#define SoftSerialBaud 300
GREET
X = SoftSerialReceive
END
SUB GREET
  SoftSerialSend 65
END SUB
