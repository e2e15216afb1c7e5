' The zero flag as the bit an assignment sets: STATUS.2 = value sets it when the value is
' not 0 and clears it otherwise, as for any other bit, although the value's own test
' sets the flag first (byte, word and LONG values).
'@chips 16F877A 16F628A 16F1823
'@expect SETBYTE = 1
'@expect CLEARBYTE = 1
'@expect SETWORD = 1
'@expect CLEARWORD = 1
'@expect SETLONG = 1
'@expect CLEARLONG = 1
'@expect OTHERBIT = 5
#chip 16F877A, 4
DIM L AS LONG
DIM W1 AS WORD
X = 2
Y = 0
STATUS.2 = X
IF STATUS.2 = 1 THEN SETBYTE = 1
STATUS.2 = Y
IF STATUS.2 = 0 THEN CLEARBYTE = 1
W1 = 256
STATUS.2 = W1
IF STATUS.2 = 1 THEN SETWORD = 1
W1 = 0
STATUS.2 = W1
IF STATUS.2 = 0 THEN CLEARWORD = 1
L = 65536
STATUS.2 = L
IF STATUS.2 = 1 THEN SETLONG = 1
L = 0
STATUS.2 = L
IF STATUS.2 = 0 THEN CLEARLONG = 1
' Another bit from a byte is written as before.
OTHERBIT = 0
OTHERBIT.0 = X
OTHERBIT.2 = X + 1
OTHERBIT.1 = Y
