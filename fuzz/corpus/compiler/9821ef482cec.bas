A = 1
ENDIF
IFX = 2
 goto MAIN
