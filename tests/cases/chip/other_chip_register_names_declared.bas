' A name that only other chips define as a register is the program's own once DIM
' declares it, bits and all; ordinary names that some chip's include file may use for a
' bit (COUNT, TEMP, RESULT, DONE) stay variables without a declaration.
'@expect ADCON0 = 12
'@expect GPIO = 6
'@expect COUNT = 3
'@expect TEMP = 5
'@expect RESULT = 15
'@expect DONE = 1
'@expect PORTB.0 = 1
'@expect TRISB.0 = 0
#chip 16F628A, 4
DIM ADCON0 AS BYTE
DIM GPIO AS BYTE
COUNT = 3
TEMP = 5
ADCON0 = 12
GPIO = 4
SET GPIO.1 ON
RESULT = COUNT * TEMP
IF RESULT = 15 THEN DONE = 1
DIR PORTB.0 OUT
SET PORTB.0 ON
