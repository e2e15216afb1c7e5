' Waits longer than a byte counts: WAIT 300 ms and WAIT 260 10us must last their full
' length (302.6 ms = 302600 cycles at 4 MHz, the routines running a few per cent long
' at this clock), not the 44 ms and 40 us of their low bytes.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect cycles >= 302600
'@expect cycles <= 318000
'@expect DONE = 1
'@cycles 400000
#chip 16F84, 4
DONE = 0
WAIT 300 ms
WAIT 260 10us
DONE = 1
