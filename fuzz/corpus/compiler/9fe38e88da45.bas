X = 5
Y = X + Z
X = X + 1
LOOP1
 movlw 3
