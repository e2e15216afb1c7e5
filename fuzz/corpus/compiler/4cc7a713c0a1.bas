#chip 16F84, 4
A = 0
B = 0
C = 10
D = 0
E = 0
DO WHILE A < 7
A = A + 1
LOOP
DO UNTIL B = 3
B = B + 1
LOOP
DO WHILE C < 5
C = C + 1
LOOP
