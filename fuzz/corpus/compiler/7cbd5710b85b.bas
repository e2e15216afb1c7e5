 goto MAIN
 goto2
MAIN
AB:
X = 1
