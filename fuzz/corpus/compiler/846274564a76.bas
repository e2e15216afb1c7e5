#IFDEF debug
A
#ENDIF
B
