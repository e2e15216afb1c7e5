DIM A(8)
DIM B(20)
I = 3
A(0) = 7
A(I) = 9
B(I) = 11
X = A(3)
Y = A(0)
B(1) = A(I)
Z1 = B(1)
 call PUTN A(), 5
 call PUTN B(), 2
V1 = 10
 call BUMP V1
 call BUMP 4
BASPROGRAMEND
 sleep
 goto $
PUTN
BUF(N) = N
 return
BUMP
V = V+1
 return
