#CHIP 16F84, 4
LOOP
 banksel TRISB
 movwf TRISB
 incf FAR, F
 goto LOOP
