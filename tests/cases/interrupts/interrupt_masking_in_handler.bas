' While the handler runs GIE stays clear: INTON, an ON INTERRUPT or INTCON.7 = 1 in a
' handler would let a second interrupt overwrite the saved context, and is reported at
' its statement. INTOFF there is only warned about: it does nothing lasting.
'@expect error prog.bas:15: GIE is set while the interrupt handler runs
'@expect error prog.bas:14: GIE is set while the interrupt handler runs
'@expect error prog.bas:19: GIE is set while the interrupt handler runs
'@expect warning prog.bas:12: Warning: INTOFF in an interrupt handler lasts only until the handler returns
#chip 16F628A, 4
ON INTERRUPT Timer0Overflow CALL TICK
END
SUB TICK
  INTOFF
  X = 1
  INTON
  INTCON.7 = 1
  REARM
END SUB
SUB REARM
  ON INTERRUPT ExtInt0 CALL TOCK
END SUB
SUB TOCK
  Y = 1
END SUB
