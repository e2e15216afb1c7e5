 clrf CALLS
 call FN_READKEY
SysDoLoop_S1
 movf READKEY, F
 btfss STATUS, Z
 goto SysDoLoop_E1
 incf TESTS1, F
 goto SysDoLoop_S1
SysDoLoop_E1
BASPROGRAMEND
 sleep
 goto $

FN_READKEY
 incf CALLS, F
 clrf READKEY
 movlw 5
 subwf CALLS, W
 btfsc STATUS, Z
 incf READKEY, F
 return
