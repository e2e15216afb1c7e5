#CHIP 16F84, 4
set portb.4 0
 bcf PORTB,4
PORTB
