' A directive counts by its whole name. #OSCCAL, #CONFIGURE and #INTOSC are none of
' #OSC, #CONFIG and #INT (they once gave the oscillator "CAL 52", the configuration
' "URE WDT_ON" and an interrupt setting), and #DEFINED is no #DEFINE (it once defined
' LIMIT as 200), #IFDEFINED and #ENDIFS none of #IFDEF and #ENDIF: they are passed
' over as any unknown directive is.
'@expect asm __CONFIG _XT_OSC
'@expect X = 3
'@expect Y = 7
#chip 16F84, 4
#osccal 52
#configure WDT_ON
#intosc
#defined LIMIT 200
#ifdefined LIMIT
#osc XT
#define LIMIT 7
X = 3
Y = LIMIT
#endifs
