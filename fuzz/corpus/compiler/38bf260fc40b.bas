#SCRIPT
X = 5
B = 2
