#CHIP 16F84, 4
 movlw 5
 movwf COUNTER
LOOP
 incf COUNTER, F
 btfss STATUS, Z
 goto LOOP
 call X
 return
