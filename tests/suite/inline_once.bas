' Routines called from one place only, which the optimiser places at their call: one
' called with bank 1 selected that works in banks 1 and 2, one inside an IF block that
' works in bank 1, one behind a skip of the program's own assembler (it stays a call, as
' the skip passes over one instruction), a routine called from another that is called
' once, and the interrupt handler's SUB, which touches a register of bank 1 while the
' main program waits.
'@chips 16F628A 16F877A 16F88 16F1788
'@expect TRISB = 0x0F
'@expect EEADR = 21
'@expect COPIED = 21
'@expect PR2 = 205
'@expect BEHIND = 3
'@expect PIE1 = 3
'@expect ODDS = 2
'@expect SEEN = 4
'@expect INNER = 7
'@expect OUTER = 8
'@expect TICKS = 5
'@expect asm SETUPBANKS stands here
'@expect asm TICK stands here
'@expect asm ONLYTHIRD stands here
'@expect asm call COUNTODD
'@cycles 100000
#chip 16F877A, 4
TICKS = 0
BEHIND = 0
ODDS = 0
SEEN = 0
TRISB = 0x0F
SETUPBANKS
FOR I = 1 TO 4
  IF I = 3 THEN ONLYTHIRD
NEXT
FOR J = 0 TO 3
  FLAG = J
  btfsc FLAG, 0
  call COUNTODD
NEXT
OUTERSUB
OPTION_REG = B'10000010'
ON INTERRUPT Timer0Overflow CALL TICK
WAIT UNTIL TICKS = 5
INTCON.5 = 0

SUB SETUPBANKS
  EEADR = 21
  PR2 = 200
  COPIED = EEADR
END SUB

SUB ONLYTHIRD
  BEHIND = BEHIND + I
  PIE1 = BEHIND
END SUB

SUB COUNTODD
  ODDS = ODDS + 1
  SEEN = SEEN + J
END SUB

SUB INNERSUB
  INNER = 7
  PR2 = PR2
END SUB

SUB OUTERSUB
  INNERSUB
  OUTER = INNER + 1
END SUB

SUB TICK
  TICKS = TICKS + 1
  PR2 = PR2 + 1
END SUB
