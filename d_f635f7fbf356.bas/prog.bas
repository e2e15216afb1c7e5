MASK = 1
 call BEEP 
MASK = X
 call BEEP 
X = MASK
