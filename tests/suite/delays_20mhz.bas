' The same delays at 20 MHz take five times as many instruction cycles: 4 x (2 ms +
' 250 us + 5 x 10 us) = 9.2 ms = 46000 cycles, and a delay given by a variable:
' 3 x 1 ms = 15000 cycles more.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect cycles >= 61000
'@expect cycles <= 61800
'@expect ROUNDS = 4
'@cycles 100000
#chip 16F84, 20
ROUNDS = 0
FOR I = 1 TO 4
  WAIT 2 ms
  WAIT 250 us
  WAIT 5 10us
  ROUNDS = ROUNDS + 1
NEXT
PAUSE = 3
WAIT PAUSE ms
