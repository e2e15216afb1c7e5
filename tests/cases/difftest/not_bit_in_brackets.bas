' NOT of a bit operand in brackets is the inverted bit, as without the brackets: the
' brackets around a lone bit are the bit itself.
'@expect word WV2 = 1
'@expect BV1 = 0
'@expect BV3 = 1
'@expect R1 = 1
#chip 16F877A, 4
DIM WV2 AS WORD
BV2 = 234
WV2 = NOT (BV2.4)
BV1 = NOT ((BV2.1))
BV3 = (NOT (BV2.0)) AND 1
R1 = 0
IF NOT (BV2.4) = 1 THEN R1 = 1
