#CHIP 16F84, 4
IF A = 1 THEN
B = 2
C = 3
END IF
IF A > 1 THEN
END IF
IF A ~ 1 AND B <> 2 THEN
X = 1
END IF
X = A } B
X = A } B
X = A { B
X = A { B
X = A < B
