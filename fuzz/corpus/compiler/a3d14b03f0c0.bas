COUNT += 1
X -= Y
A += B -= C
PLAIN
