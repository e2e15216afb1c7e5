#CHIP 16F84, 4
 call Blink
GOSUBX
 return
RETURN X
