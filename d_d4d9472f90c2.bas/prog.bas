A = B
A ~ 7
A < B
9 > B
A { 0x10
A } b'11'
