#CHIP 16F84, 4
 return
 return
 goto BASPROGRAMEND
END IF
x = 1
