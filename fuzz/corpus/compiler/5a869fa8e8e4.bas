#chip 16F84, 4
PROBE = 5
