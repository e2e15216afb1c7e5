' A script value that starts with a number is kept as written unless it computes: the
' words AND, OR and XOR are operators only as whole words, so 2BAND, 3ORBIT and 4XORVAL
' stay names that an #IFDEF can test, while 6 AND 3, 4 OR 1 and 6 XOR 3 are folded.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect M = 1
'@expect O = 1
'@expect XX = 1
'@expect H = 1
'@expect FA = 2
'@expect FO = 5
'@expect FX = 5
'@cycles 20000
#chip 16F84, 4
#define RADIO 2BAND
#script
MODEL = 2BAND
ORB = 3ORBIT
XV = 4XORVAL
FOLDA = 6 AND 3
FOLDO = 4 OR 1
FOLDX = 6 XOR 3
IF RADIO = 2BAND THEN
HIT = 1
END IF
#endscript
M = 0
O = 0
XX = 0
#ifdef MODEL 2BAND
M = 1
#endif
#ifdef ORB 3ORBIT
O = 1
#endif
#ifdef XV 4XORVAL
XX = 1
#endif
H = HIT
FA = FOLDA
FO = FOLDO
FX = FOLDX
