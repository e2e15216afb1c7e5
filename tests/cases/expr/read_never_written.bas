' A variable that the program reads but never gives a value is warned of at the first
' statement that uses it, with its file and line; the compilation succeeds and the
' program runs (Y and PROTB hold whatever the RAM held: nothing is expected of them).
' Variables written by an assignment, a FOR, a bit of a word, an array element or by
' instructions of the program's own are not warned of.
'@expect warning prog.bas:20: Warning: Y is read but never written (X = Y + 1)
'@expect warning prog.bas:21: Warning: PROTB is read but never written (SET PROTB.1 ON)
'@expect PORTB.1 = 1
'@expect word TOTAL = 263
'@expect COPY = 9
'@expect K = 3
'@expect MINE = 5
#chip 16F628A, 4
DIM TOTAL AS WORD
DIM BUF(4)
DIR PORTB.1 OUT
SET PORTB.1 ON
TOTAL = 7
TOTAL_H = 1
X = Y + 1
SET PROTB.1 ON
BUF(2) = 9
COPY = BUF(2)
FOR K = 1 TO 3
NEXT
movlw 5
movwf OWN
MINE = OWN
