#CHIP 16F84, 4
LOOP
 movwf TRISB
 incf FAR, F
 goto LOOP
