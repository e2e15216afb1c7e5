' Blocks whose defines switch each other on and off have no answer: V 2 is chosen while
' V is 1, and then V is 2, so the block goes, and V is 1 again. Reported, not looped.
'@expect error #IFDEF blocks decide each other's defines without end: V
#chip 16F84, 4
#IFDEF V 1
#define V 2
#ENDIF
#define V 1
X = V
