 return
 return
 goto BASPROGRAMEND
END IF
x = 1
