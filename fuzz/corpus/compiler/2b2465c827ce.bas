LOOP
 banksel TRISB
 movwf TRISB
 incf FAR, F
 goto LOOP
