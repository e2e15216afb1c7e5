' += and -= with a whole expression on the right, array indexes holding comparisons
' and bit operators, word copies, and bits of a word set from comparisons, bytes and
' words mixed.
'@chips 16F84 16F628A 16F877A 16F1823 16F1788
'@expect MINUS = 5
'@expect PLUS = 12
'@expect word WMINUS = 995
'@expect word WPLUS = 1001
'@expect MINUSNEG = 11
'@expect ELEM = 0b00000111
'@expect word WCOPY = 1000
'@expect word WBYTE = 200
'@expect BLOW = 0xE8
'@expect WORDBITS = 0x06
'@cycles 40000
#chip 16F84, 4
DIM WMINUS AS WORD
DIM WPLUS AS WORD
DIM WCOPY AS WORD
DIM WBYTE AS WORD
DIM WSRC AS WORD
DIM WBITS AS WORD
DIM BUF(8)
FLAGS = 2
' X -= e is X = X - (e), X += e is X = X + (e).
MINUS = 10
MINUS -= 2 + 3
PLUS = 10
PLUS += 2 AND 3
WMINUS = 1000
WMINUS -= 3 + 2
WPLUS = 1000
WPLUS += FLAGS = 2 AND 1
MINUSNEG = 10
MINUSNEG -= -1
' The index is one operand of the address: BUF(A AND 3) is element A AND 3.
A = 7
BB = 2
FOR I = 0 TO 7
  BUF(I) = 0
NEXT
BUF(A AND 3) = 1
BUF(BB = 2 AND 2) = 2
BUF(NOT 254) = 4
ELEM = BUF(3) OR BUF(2) OR BUF(1)
' Word copies keep both bytes; a byte copied into a word clears its high byte.
WSRC = 1000
WCOPY = WSRC
BYTE200 = 200
WBYTE = 0xFFFF
WBYTE = BYTE200
BLOW = WSRC
' A bit of a word set from comparisons.
WBITS = 0
WBITS.1 = A > BB
WBITS.2 = A <> BB
WBITS.3 = A < BB
WORDBITS = WBITS
