' INTEGER and LONG values as decimal text: NumberToText of an INTEGER writes a "-" first
' for a negative value, of a LONG all ten digits of 4294967295, also of a LONG
' expression; the text is read back character by character.
'@chips 16F628A 16F877A 16F1823 16F1788
'@expect N0 = 6
'@expect N1 = 45
'@expect N2 = 51
'@expect N6 = 56
'@expect P0 = 1
'@expect P1 = 48
'@expect M0 = 10
'@expect M1 = 52
'@expect M10 = 53
'@expect K0 = 5
'@expect K5 = 54
'@cycles 60000
#chip 16F628A, 4
DIM T AS INTEGER
DIM L AS LONG
T = -32768
NumberToText T
N0 = NumberText(0)
N1 = NumberText(1)
N2 = NumberText(2)
N6 = NumberText(6)
T = 0
NumberToText(T)
P0 = NumberText(0)
P1 = NumberText(1)
L = 0xFFFFFFFF
NumberToText L
M0 = NumberText(0)
M1 = NumberText(1)
M10 = NumberText(10)
L = 65535
NumberToText L + 1
K0 = NumberText(0)
K5 = NumberText(5)
