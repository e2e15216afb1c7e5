' PORTA named only in assembler lines still counts as used: the start-up code keeps the
' writes that make RA0 and RA1 digital, so the pin driven high reads 1 and the pin
' written reads back 1.
'@chips 16F877A 16F628A 16F88 16F1788
'@drive porta0 2000=1
'@expect SAMPLE.0 = 1
'@expect SAMPLE.1 = 1
'@cycles 20000
#chip 16F877A, 4
SAMPLE = 0
bcf TRISA,1
bsf PORTA,1
WAIT 3 ms
movf PORTA,W
movwf SAMPLE
