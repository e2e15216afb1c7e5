' Several events, each with its own SUB: Timer1 overflows every 65536 cycles, Timer2
' matches PR2 every 250 cycles, and the USART's empty transmit register asks for a byte
' at once (its handler switches TXIE off again). Timer0 runs too, but its enable bit
' is cleared after ON INTERRUPT, so its SUB never runs although its flag is set: the
' handler tests the enable bit as well as the flag. The other sources are enabled and
' never fire.
'@chips 16F628A 16F877A
'@expect T1COUNT = 4
'@expect T2COUNT = 100
'@expect TXCOUNT = 1
'@expect T0COUNT = 0
'@expect INTCON.2 = 1
'@expect OTHER = 0
'@expect PIE1.1 = 0
'@cycles 400000
#chip 16F628A, 4
T1COUNT = 0
T2COUNT = 0
TXCOUNT = 0
T0COUNT = 0
OTHER = 0
ON INTERRUPT Timer1Overflow CALL T1TICK
ON INTERRUPT Timer2Match CALL T2TICK
ON INTERRUPT UsartTXReady CALL TXEMPTY
ON INTERRUPT ExtInt0 CALL ELSEWHERE
ON INTERRUPT PortBChange CALL ELSEWHERE
ON INTERRUPT CCP1 CALL ELSEWHERE
ON INTERRUPT Comparator CALL ELSEWHERE
' Timer0 counts cycles with its interrupt switched off again
ON INTERRUPT Timer0Overflow CALL TIMER0SUB
OPTION_REG = B'10000000'
INTCON.5 = 0
PR2 = 249
T2CON = B'00000100'
T1CON = B'00000001'
TXSTA = B'00100100'
RCSTA = B'10000000'
WAIT UNTIL T1COUNT = 4
INTOFF
END

SUB T1TICK
  T1COUNT = T1COUNT + 1
END SUB

SUB T2TICK
  T2COUNT = T2COUNT + 1
  IF T2COUNT = 100 THEN PIE1.1 = 0
END SUB

SUB TXEMPTY
  TXCOUNT = TXCOUNT + 1
  PIE1.4 = 0
END SUB

SUB ELSEWHERE
  OTHER = OTHER + 1
END SUB

SUB TIMER0SUB
  T0COUNT = T0COUNT + 1
END SUB
