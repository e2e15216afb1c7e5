' PulseIn measures a high pulse of 500 cycles (50 units of 10 cycles) and then, after
' waiting out the low level going on and the next high one, a low pulse of 1000 cycles
' (100 units) on the pulse pin: PORTB.0, or GPIO.0 on the 12F675.
'@chips 16F84 16F628A 16F877A 16F88 12F675
'@on 16F84 16F628A 16F877A 16F88: drive portb0 1000=1 1500=0 2300=1 3000=0 4000=1 initial 0
'@on 12F675: drive gpio0 1000=1 1500=0 2300=1 3000=0 4000=1 initial 0
'@expect word HIGHTIME >= 49
'@expect word HIGHTIME <= 51
'@expect word LOWTIME >= 99
'@expect word LOWTIME <= 101
'@cycles 100000
#chip 16F628A, 4
DIM HIGHTIME AS WORD
DIM LOWTIME AS WORD
PulseIn 1, HIGHTIME
PulseIn 0, LOWTIME
