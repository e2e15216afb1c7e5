' Strings: constants copied into string variables, their length and characters read
' as array elements, a character counted in a loop, a string constant handed to a SUB,
' and one string copied into another character by character.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect GREETLEN = 8
'@expect COMMA = 3
'@expect LCOUNT = 1
'@expect SENTLEN = 4
'@expect SENTFIRST = 80
'@expect COPYLEN = 8
'@expect COPYLAST = 33
'@expect UPPERS = 2
'@cycles 60000
#chip 16F84, 4
DIM GREETING AS STRING * 9
DIM COPY AS STRING * 9

SUB SEND(MESSAGE())
  SENTLEN = MESSAGE(0)
  SENTFIRST = MESSAGE(1)
END SUB

GREETING$ = "Hi, Bob!"
GREETLEN = GREETING(0)
COMMA = 0
LCOUNT = 0
UPPERS = 0
FOR I = 1 TO GREETLEN
  CH = GREETING(I)
  IF CH = 44 THEN COMMA = I
  IF CH = 98 THEN LCOUNT = LCOUNT + 1
  IF CH < 91 THEN
    IF CH > 64 THEN UPPERS = UPPERS + 1
  END IF
NEXT
SEND "PING"
COPY(0) = GREETLEN
FOR I = 1 TO GREETLEN
  COPY(I) = GREETING(I)
NEXT
COPYLEN = COPY(0)
COPYLAST = COPY(COPYLEN)
