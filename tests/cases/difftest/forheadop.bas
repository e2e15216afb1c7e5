' Found by kestrel_difftest --seed 9 --first 100 --count 1 --chips 16F628A --features passing,forheadop
' mismatch [forheadop] on the 16F628A:
'   LI2: expected 255, got 1
'@expect BV1 = 1
'@expect BV2 = 1
'@expect BV3 = 1
'@expect BV4 = 1
'@expect IX1 = 1
'@expect IX2 = 1
'@expect LI2 = 255
'@expect word WV3 = 1
'@cycles 500000
#chip 16F628A, 4
DIM WV3 AS WORD
DIM AR1(6)
DIM FNR1 AS WORD
BV1 = 1
BV3 = 1
BV4 = 1
IX1 = 1
IX2 = 1
BV2 = 1
FOR LI2 = 1 >= IX2 TO 1
NEXT
BV2 = 1
WV3 = 1
END

FUNCTION FNR1(FNR1P1, FNR1P2)
  FNR1 = BV1 AND (AR1(IX2)) OR b'0011111010010101'
END FUNCTION
