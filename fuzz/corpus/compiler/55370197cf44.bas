set portb.4 0
 bcf PORTB,4
PORTB
