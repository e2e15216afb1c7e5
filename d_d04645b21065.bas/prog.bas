#chip 16F84, 4
