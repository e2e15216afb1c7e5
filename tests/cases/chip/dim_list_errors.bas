' A DIM list that is not names separated by commas is reported with the statement, and
' so is an array whose elements are of a type arrays do not hold; nothing is assembled.
'@expect error Invalid DIM statement: DIM W1 W2 AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM W3,,W4 AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM W5, AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM A B. It takes a name, or names separated by commas
'@expect error prog.bas:16: Invalid DIM statement: DIM BUF(4) AS STRING. The elements of an array are BYTE or WORD
'@expect error prog.bas:17: Invalid DIM statement: DIM FLAGS(2) AS BIT. The elements of an array are BYTE or WORD
'@expect error prog.bas:18: Invalid DIM statement: DIM SIGNED(4) AS INTEGER. Arrays of INTEGER are not supported yet
'@expect error prog.bas:19: Invalid DIM statement: DIM WIDE(4) AS LONG. Arrays of LONG are not supported yet
#chip 16F84, 4
DIM W1 W2 AS WORD
DIM W3,,W4 AS WORD
DIM W5, AS WORD
DIM A B
DIM BUF(4) AS STRING
DIM FLAGS(2), F AS BIT
DIM SIGNED(4) AS INTEGER
DIM WIDE(4) AS LONG
W1 = 1
