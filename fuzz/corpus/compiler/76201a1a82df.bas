ERROR X = 5
CHIPMHZ = 8
N = 16F628A ; the chip
N = 7
