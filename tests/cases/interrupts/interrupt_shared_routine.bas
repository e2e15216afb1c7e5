' A SUB that both the main program and the interrupt handler call would have its
' variables overwritten by an interrupt during the main program's call: reported at
' the SUB line, also when the handler reaches it through another SUB (and a GOSUB
' label that both reach, at the label). A library routine used by both sides is no
' error: its working variables are saved by the handler.
'@expect error prog.bas:20: SCALE is called both by the main program and by the interrupt handler
'@expect error prog.bas:16: BUMP is called both by the main program and by the interrupt handler
'@expect asm movwf SysIntSave1
#chip 16F628A, 4
ON INTERRUPT Timer0Overflow CALL TICK
X = 3
SCALE
GOSUB BUMP
END

BUMP:
Y = Y + 1
RETURN

SUB SCALE
  X = X * 3
END SUB

SUB TICK
  SCALE
  GOSUB BUMP
END SUB
