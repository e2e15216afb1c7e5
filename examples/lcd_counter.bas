' LCD counter: a 16x2 display with an HD44780 controller on PORTB (RS on RB2, E on RB3,
' D4 to D7 on RB4 to RB7, R/W to ground) shows "Count:" and a number that goes up by one
' every 100 ms, and the seconds so far on the second line.
#chip 16F628A, 4

DIM COUNT AS WORD
LCDInit
LCDPrint "Count:"
LCDLocate 1, 0
LCDPrint "Seconds:"
COUNT = 0
DO
  LCDLocate 0, 7
  LCDPrintNumber COUNT
  LCDLocate 1, 9
  LCDPrintNumber COUNT / 10
  COUNT = COUNT + 1
  WAIT 100 ms
LOOP
