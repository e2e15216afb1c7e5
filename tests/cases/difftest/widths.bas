' The width of a line and of a condition, NOT after a bit operator, the level of AND and
' OR, and a blank before a function's brackets, as the guide gives them.
'@expect R1 = 0
'@expect R7 = 1
'@expect R9 = 0
'@expect X = 130
'@expect word W1 = 65535
'@expect R4 = 15
'@expect R2 = 8
'@expect R10 = 2
'@expect R5 = 6
'@expect R8 = 22
#chip 16F84, 4
DIM W1 AS WORD
DIM WV AS WORD
AA = 200
BB = 100
CC = 2
R1 = AA + BB > 250
R7 = 0
IF AA < 300 THEN R7 = 1
R9 = 0
IF AA + 100 > 250 THEN R9 = 1
WV = 0
X = (250 + WV.0 + 10) / 2
W1 = 5 > 3
AB = 15
BD = 1
R4 = AB AND NOT BD = CC
R2 = DBL (3) * 2
R10 = NOT 5 AND 3
R5 = 3 OR 4 AND 6
R8 = (AA + BB) / 2
END

FUNCTION DBL(XV)
  DBL = XV + 1
END FUNCTION
