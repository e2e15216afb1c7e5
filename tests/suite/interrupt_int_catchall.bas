' #INT starts Timer0 with its interrupt; a catch-all SUB Interrupt tests the flag
' itself and counts 10 overflows, one every 512 cycles with the prescaler at 1:2. The
' Timer0 flag is still set when the SUB runs: #INT's routine clears it after the SUB.
' The context bytes lie in the shared RAM of each chip.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect SEEN = 10
'@expect INTCON.7 = 0
'@expect cycles >= 5100
'@expect cycles <= 5800
'@cycles 100000
#chip 16F84, 4
#INT TIMER0
OPTION_REG = B'10000000'
SEEN = 0
WAIT UNTIL SEEN = 10
INTOFF
END

SUB INTERRUPT
  IF INTCON.2 = 1 THEN SEEN = SEEN + 1
END SUB
