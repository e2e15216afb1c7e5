LOOP
 movwf TRISB
 incf FAR, F
 goto LOOP
