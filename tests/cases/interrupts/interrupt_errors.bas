' ON INTERRUPT names an event of the chip and a SUB without parameters, each event
' once. The 16F84 has no USART, Timer1 or A/D converter; the errors name the chip and
' the statement.
'@expect error prog.bas:14: The 16F84 has no UsartRX interrupt: ON INTERRUPT USARTRX CALL TICK
'@expect error prog.bas:15: The 16F84 has no Timer1Overflow interrupt: ON INTERRUPT TIMER1OVERFLOW CALL TICK
'@expect error prog.bas:16: Unknown interrupt event TIMER9 (the events are Timer0Overflow, Timer1Overflow, Timer2Match, ExtInt0, PortBChange, UsartRX, UsartTXReady, ADCReady, EEPROMReady, CCP1, Comparator)
'@expect error prog.bas:17: ON INTERRUPT names NOSUCH, which is no SUB of the program
'@expect error prog.bas:18: The interrupt handler SHOW cannot take parameters
'@expect error prog.bas:20: Timer0Overflow has a handler already (TICK)
'@expect error prog.bas:21: ON INTERRUPT takes an event and a SUB
'@expect error prog.bas:27: The interrupt handler SUB Interrupt cannot take parameters
'@expect error prog.bas:22: Unknown command: INTON 3
#chip 16F84, 4
ON INTERRUPT UsartRX CALL TICK
ON INTERRUPT Timer1Overflow CALL TICK
ON INTERRUPT Timer9 CALL TICK
ON INTERRUPT Timer0Overflow CALL NOSUCH
ON INTERRUPT Timer0Overflow CALL SHOW
ON INTERRUPT Timer0Overflow CALL TICK
ON INTERRUPT Timer0Overflow CALL TICK
ON INTERRUPT ExtInt0 TICK
INTON 3
SUB TICK
END SUB
SUB SHOW(V)
END SUB
SUB INTERRUPT(V)
END SUB
