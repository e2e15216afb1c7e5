 call OTHER(X)
X = 5
 movlw 3
 call SHOWX(1)
