#CHIP 16F84, 4
LOOP
 banksel COUNTER
 incf COUNTER, F
 banksel TRISB
 movwf TRISB
 goto LOOP
