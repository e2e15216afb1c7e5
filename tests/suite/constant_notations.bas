' Numbers in every notation survive the removal of comments: the quotes of a binary
' number b'0101' begin no comment, the first quote outside one does, and so does ";".
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect X = 3
'@expect Y = 10
'@expect HB = 63
'@expect N = 200
'@expect V = 1
'@expect M = 15
'@expect BB = 4
'@expect CB = 4
'@expect LAST = 129
'@cycles 20000
#chip 16F84, 4
X = B'0001' + B'0010'
Y = b'1010'   ' binary, then a comment with a quote ' and b'0001' in it
HB = 0x3C + b'11' ; hexadecimal and binary, then a comment
N = 200'a comment right after the number
V = 0
IF X = b'0011' THEN V = 1
M = B'11111111' AND 0x0F
BB = 4
CB = BB'01' : this B belongs to the name BB, so its quote begins the comment
LAST = b'10000000' + B'1'
