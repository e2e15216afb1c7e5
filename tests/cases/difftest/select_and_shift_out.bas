' Found by kestrel_difftest (seed 20261225, programs 53, 505, 862; seed 5, program 213):
' a SELECT whose selector is a calculation of constants is worked out once in its own
' width (1 OR 2919 needs 16 bits; 1 XOR b'00010001' is 16, not 1 XOR the comparison of
' the second constant), and a value shifted out of the width after a calculation is 0.
'@expect X = 1
'@expect Y = 1
'@expect ZQ = 0
'@expect R = 0
'@expect word WQ = 0
#chip 16F628A, 4
DIM WQ AS WORD
BV1 = 1
X = 0
SELECT CASE 1 OR 2919
  CASE 1430 TO 3421
    X = 1
  CASE ELSE
    X = 2
END SELECT
Y = 0
SELECT CASE 1 XOR b'00010001'
  CASE 0x10
    Y = 1
  CASE 0x17
    Y = 2
END SELECT
ZQ = 1 MOD BV1 >> -11
R = (BV1 + 3) << 8
WQ = (BV1 + 300) >> 16
