#CHIP 16F84, 4
X = 1
BASPROGRAMEND
 sleep
 goto $

