' Word add and subtract where the low bytes carry or borrow, with every kind of operand
' (word, byte, constant on either side, a comparison's truth), shifts of bytes and words
' by constants and by a variable, and multiply and divide: the enhanced core computes
' them with addwfc/subwfb, lslf/lsrf and its own library forms, the classic core with
' its own, and both must agree.
'@chips 16F628A 16F877A 16F88 16F1823 16F1788
'@expect word SUMAB = 768
'@expect word DIFFAB = 254
'@expect word DIFFBA = 65282
'@expect word SUMAX = 761
'@expect word DIFFXA = 65275
'@expect word FROMCONST = 489
'@expect word CONSTPLUS = 550
'@expect word PLUSTOP = 510
'@expect word MINUSTOP = 512
'@expect word BYTESUM = 260
'@expect word BYTEDIFF = 65296
'@expect word WITHTRUTH = 510
'@expect word CHAIN = 1518
'@expect word INPLACE = 1279
'@expect LOWONLY = 0
'@expect SHL1 = 244
'@expect SHR3 = 31
'@expect SHRN = 31
'@expect SHLN = 208
'@expect word WSHL3 = 4088
'@expect word WSHR2 = 127
'@expect word WSHR1 = 20000
'@expect word WSHLN = 57856
'@expect word WSHRN = 5000
'@expect word WSHL9 = 65024
'@expect word PRODUCT = 255
'@expect word QUOTIENT = 5714
'@expect word REMAINDER = 2
'@expect BYTEPRODUCT = 238
'@expect BYTEQUOTIENT = 35
'@expect BYTEREMAINDER = 5
'@on 16F1823 16F1788: expect asm addwfc
'@on 16F1823 16F1788: expect asm subwfb
'@on 16F1823 16F1788: expect asm lslf
'@on 16F1823 16F1788: expect asm lsrf
'@cycles 200000
#chip 16F84, 4
DIM AW, BW, BIG AS WORD
DIM SUMAB, DIFFAB, DIFFBA, SUMAX, DIFFXA, FROMCONST, CONSTPLUS AS WORD
DIM PLUSTOP, MINUSTOP, BYTESUM, BYTEDIFF, WITHTRUTH, CHAIN, INPLACE AS WORD
DIM WSHL3, WSHR2, WSHR1, WSHLN, WSHRN, WSHL9 AS WORD
DIM PRODUCT, QUOTIENT, REMAINDER AS WORD
AW = 511
BW = 257
BIG = 40000
XB = 250
YB = 10
N = 3
SUMAB = AW + BW
DIFFAB = AW - BW
DIFFBA = BW - AW
SUMAX = AW + XB
DIFFXA = XB - AW
FROMCONST = 1000 - AW
CONSTPLUS = 300 + XB
PLUSTOP = AW + 65535
MINUSTOP = AW - 65535
BYTESUM = XB + YB
BYTEDIFF = YB - XB
WITHTRUTH = AW + (AW > BW)
CHAIN = AW + BW - XB + 1000
INPLACE = 768
INPLACE = INPLACE + AW
LOWONLY = AW + BW
SHL1 = XB << 1
SHR3 = XB >> 3
SHRN = XB >> N
SHLN = XB << N
WSHL3 = AW << 3
WSHR2 = AW >> 2
WSHR1 = BIG >> 1
WSHLN = BIG << N
WSHRN = BIG >> N
WSHL9 = AW << 9
PRODUCT = AW * BW
QUOTIENT = BIG / 7
REMAINDER = BIG MOD 7
BYTEPRODUCT = XB * 3
BYTEQUOTIENT = XB / 7
BYTEREMAINDER = XB MOD 7
