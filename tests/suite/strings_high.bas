' String tables lie behind the program: with more than 256 words of code in front of
' them they lie above address 0x100, where their computed jump needs PCLATH. The two
' strings are copied into string variables and read back character by character.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect TLEN = 11
'@expect T1 = 72
'@expect T5 = 111
'@expect T11 = 100
'@expect ULEN = 3
'@expect U3 = 90
'@expect word CHECKSUM = 1052
'@expect PAD = 144
'@expect PAD2 = 208
'@cycles 20000
#chip 16F84, 4
DIM TEXT AS STRING * 12
DIM OTHER AS STRING * 4
DIM CHECKSUM AS WORD
PAD = 0
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
PAD = PAD + 1 : PAD2 = PAD2 + 5
TEXT$ = "Hello World"
OTHER$ = "XYZ"
TLEN = TEXT(0)
T1 = TEXT(1)
T5 = TEXT(5)
T11 = TEXT(11)
ULEN = OTHER(0)
U3 = OTHER(3)
CHECKSUM = 0
FOR I = 1 TO TLEN
  CHECKSUM = CHECKSUM + TEXT(I)
NEXT
