#CHIP 16F84, 4
 goto MAIN
 goto2
MAIN
AB:
X = 1
