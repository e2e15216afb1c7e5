' The settings of an #IFDEF block that is removed do not apply: neither its #CONFIG,
' #OSC, #INT nor #RAM, also in a SUB, and its #SCRIPT does not run, also in a SUB. The
' oscillator stays the default (the OSC define says HS_OSC), the watchdog and code
' protection stay off, Timer0's interrupt stays disabled, the variables find RAM beyond
' the three bytes of the removed #RAM 3, and SCR and SUBSCR are never defined. The
' #CONFIG and the scripts of blocks that stay do apply (PWRTE_ON, KEPT, SUBKEPT). A DIM
' of a removed block declares nothing (NW and SW stay bytes: 300 is 44 there, and half
' of it 22), while that of a kept block does (KW holds 300).
'@chips 16F84 16F628A 16F877A
'@on 16F84: expect asm __CONFIG _PWRTE_ON & _HS_OSC & _WDT_OFF
'@on 16F628A: expect asm __CONFIG _PWRTE_ON & _HS_OSC & _WDT_OFF & _LVP_OFF
'@on 16F877A: expect asm __CONFIG _PWRTE_ON & _HS_OSC & _WDT_OFF & _LVP_OFF
'@expect INTCON.5 = 0
'@expect INTCON.7 = 0
'@expect OSCV = 1
'@expect SCRV = 0
'@expect SSV = 0
'@expect KEPTV = 1
'@expect SK = 2
'@expect V1 = 1
'@expect NQ = 22
'@expect KQ = 150
'@expect SQ = 22
'@expect V6 = 6
'@cycles 20000
#chip 16F84, 4
#ifdef NOTDEFINED
#config WDT_ON
#osc XT
#int timer0
#ram 3
#script
SCR = 1
#endscript
#endif
#ifdef NOTDEFINED
DIM NW AS WORD
#endif
#ifdef CHIPNAME 16F84, 16F628A, 16F877A
DIM KW AS WORD
#config PWRTE_ON
#script
KEPT = 1
#endscript
#endif
OSCV = 0
#ifdef OSC HS_OSC
OSCV = 1
#endif
SCRV = 0
#ifdef SCR
SCRV = 1
#endif
SSV = 0
#ifdef SUBSCR
SSV = 1
#endif
KEPTV = KEPT
V1 = 1
V2 = 2
V3 = 3
V4 = 4
V5 = 5
V6 = 6
NW = 300
NQ = NW / 2
KW = 300
KQ = KW / 2
SETUP
SUB SETUP
#ifdef NOTDEFINED
#config CP_ALL
#osc RC
#script
SUBSCR = 1
#endscript
#endif
#ifdef CHIPNAME 16F84, 16F628A, 16F877A
#script
SUBKEPT = 2
#endscript
#endif
  SK = SUBKEPT
#ifdef NOTDEFINED
  DIM SW AS WORD
#endif
  SW = 300
  SQ = SW / 2
END SUB
