' A DIM list that is not names separated by commas is reported with the statement, and
' so is an array whose elements are of a type arrays do not hold; nothing is assembled.
'@expect error Invalid DIM statement: DIM W1 W2 AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM W3,,W4 AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM W5, AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM A B. It takes a name, or names separated by commas
'@expect error prog.bas:14: Invalid DIM statement: DIM BUF(4) AS STRING. The elements of an array are BYTE, WORD, INTEGER or LONG
'@expect error prog.bas:15: Invalid DIM statement: DIM TEXTS(2) AS STRING * 4. The elements of an array are BYTE, WORD, INTEGER or LONG
#chip 16F84, 4
DIM W1 W2 AS WORD
DIM W3,,W4 AS WORD
DIM W5, AS WORD
DIM A B
DIM BUF(4) AS STRING
DIM TEXTS(2), T AS STRING * 4
W1 = 1
