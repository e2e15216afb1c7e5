LEN = 300
 call BEEP 
