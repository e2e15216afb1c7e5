 call Blink
GOSUBX
 return
RETURN X
