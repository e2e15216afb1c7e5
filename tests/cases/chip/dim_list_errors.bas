' A DIM list that is not names separated by commas is reported with the statement, and
' so is an array declared with AS; nothing is assembled.
'@expect error Invalid DIM statement: DIM W1 W2 AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM W3,,W4 AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM W5, AS WORD. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM A B. It takes a name, or names separated by commas
'@expect error Invalid DIM statement: DIM BUF(4) AS WORD. An array is declared without AS (its elements are bytes)
#chip 16F84, 4
DIM W1 W2 AS WORD
DIM W3,,W4 AS WORD
DIM W5, AS WORD
DIM A B
DIM BUF(4) AS WORD
W1 = 1
