COUNT =COUNT + 1
X =X - Y
A += B =A += B - C
PLAIN
