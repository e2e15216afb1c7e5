#CHIP 16F84, 4
MASK = 1
 call BEEP 
MASK = X
 call BEEP 
X = MASK
