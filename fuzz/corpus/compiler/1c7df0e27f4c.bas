LOOP
 incf COUNTER, F
 movwf TRISB
 goto LOOP
