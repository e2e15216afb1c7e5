LOOP
 banksel COUNTER
 incf COUNTER, F
 banksel TRISB
 movwf TRISB
 goto LOOP
