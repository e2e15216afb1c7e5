#CHIP 16F84, 4
 call OTHER(X)
X = 5
 movlw 3
 call SHOWX(1)
