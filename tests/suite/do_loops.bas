' DO loops of every form: WHILE at the top, UNTIL at the bottom, WHILE/WEND, EXIT by
' GOTO out of an endless loop, and a loop that never runs.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect A = 10
'@expect BB = 1
'@expect CC = 32
'@expect DN = 0
'@expect STEPS = 24
'@expect E = 42
'@cycles 20000
#chip 16F84, 4
A = 0
STEPS = 0
DO WHILE A < 10
  A = A + 1
  STEPS += 1
LOOP
BB = 100
DO
  BB = BB - 11
  STEPS += 1
LOOP UNTIL BB < 11
CC = 1
WHILE CC <> 32
  CC = CC + CC
  STEPS = STEPS + 1
WEND
DN = 0
DO WHILE DN > 0
  DN = DN - 1
  STEPS = STEPS + 50
LOOP
E = 0
DO
  E = E + 7
  IF E = 42 THEN GOTO DONE
LOOP
DONE:
' END inside an IF block stops the program: the line after it never runs
IF E = 42 THEN
  END
END IF
E = 99
