' Bits, shifts by a variable and the commands that take an INTEGER or a LONG: bits 16
' to 31 of a LONG and 8 to 15 of an INTEGER are written and read in their own bytes;
' << and >> by a variable count loop over every byte (>> of an INTEGER keeps its sign,
' a count of 256 or more leaves nothing); a bit given an INTEGER or LONG value is set
' when any of its bytes is not 0 (65536 sets it, 256 - 256 clears it); ROTATE carries through all bytes; a WAIT
' length of a LONG waits its upper word too, and a negative INTEGER length not at all
' (656.36 ms + 3.01 ms = 659370 cycles at 4 MHz, the routine running a few per cent
' long at this clock).
'@chips 16F877A 16F628A 16F1823
'@expect long BITS = 2148532232
'@expect integer SIGNED = -28672
'@expect TOP = 1
'@expect BIT20 = 1
'@expect BIT21 = 0
'@expect NEGATIVE = 1
'@expect FROMBITS = 2
'@expect long PLUSBIT = 2
'@expect long SHIFTED = 1048576
'@expect long BACK = 16
'@expect long GONE = 0
'@expect integer ARITH = -63
'@expect integer LEFTBY = 160
'@expect integer HUGECOUNT = -1
'@expect UPPER = 1
'@expect long ROTL = 140001
'@expect integer ROTR = 32766
'@expect long SETBITS = 1073745920
'@expect long FROMWIDE = 2147483672
'@expect DONE = 1
'@expect cycles >= 659370
'@expect cycles <= 700000
'@cycles 900000
#chip 16F877A, 4
DIM BITS, SHIFTED, BACK, GONE, PLUSBIT, ROTL, SETBITS, LENGTH, FROMWIDE, BIGBIT AS LONG
DIM SIGNED, ARITH, LEFTBY, HUGECOUNT, ROTR, SHORT, HUNDREDS AS INTEGER
DIM BIGCOUNT AS WORD
BITS = 0
BITS.3 = 1
BITS.20 = 1
ONE = 1
BITS.31 = ONE
SIGNED = 0
SIGNED.12 = 1
SIGNED.15 = BITS.31
TOP = BITS.31
BIT20 = 0
BIT21 = 0
NEGATIVE = 0
IF BITS.20 = 1 THEN BIT20 = 1
IF BITS.21 = 1 THEN BIT21 = 1
IF SIGNED < 0 AND SIGNED.15 = 1 THEN NEGATIVE = 1
FROMBITS = BITS.31 + BITS.20 + BITS.21
PLUSBIT = BITS.31 + 1

N = 20
SHIFTED = 1
SHIFTED = SHIFTED << N
BACK = SHIFTED >> (N - 4)
BIGCOUNT = 300
GONE = 12345 << BIGCOUNT
ARITH = -1000
N = 4
ARITH = ARITH >> N
LEFTBY = 5
LEFTBY = LEFTBY << LEFTBY
HUGECOUNT = -2
HUGECOUNT = HUGECOUNT >> BIGCOUNT
UPPER = 0
N = 31
IF (BITS >> N) = 1 THEN UPPER = 1

FROMWIDE = 255
BIGBIT = 65536
FROMWIDE.3 = BIGBIT
HUNDREDS = 256
FROMWIDE.4 = HUNDREDS
FROMWIDE.31 = HUNDREDS AND 256
FROMWIDE.0 = HUNDREDS - 256
FROMWIDE.1 = BIGBIT < 65536
FROMWIDE.2 = BIGBIT.16 - 1
FROMWIDE.5 = 0
FROMWIDE.6 = 0
FROMWIDE.7 = 0

ROTL = 70000
STATUS.0 = 1
ROTATE ROTL LEFT
ROTR = -4
STATUS.0 = 0
ROTATE ROTR RIGHT
SETBITS = 0
SET SETBITS.30 ON
SET SETBITS.12 1

SHORT = -5
WAIT SHORT ms
LENGTH = 65636
WAIT LENGTH 10us
SHORT = 300
WAIT SHORT + 1 10us
DONE = 1
