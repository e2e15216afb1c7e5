' Delays in milliseconds and tens of microseconds inside a counting loop, at 4 MHz:
' 4 x (2 ms + 5 x 10 us) = 8.2 ms, that is 8200 instruction cycles; the millisecond
' routine's loop runs up to 4 % long at this clock, so the window is 8200 to 8700.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect cycles >= 8200
'@expect cycles <= 8700
'@expect ROUNDS = 4
'@cycles 20000
#chip 16F84, 4
ROUNDS = 0
FOR I = 1 TO 4
  WAIT 2 ms
  WAIT 5 10us
  ROUNDS = ROUNDS + 1
NEXT
