' Found by kestrel_difftest (seed 4242 with the defines feature): a define in a CASE
' item or a SELECT line brings its start-up marker with it, which must not cut the
' THEN off the test the CASE becomes.
'@expect Y = 3
'@expect Z = 1
'@expect V = 2
#chip 16F628A, 4
#DEFINE K7 = 3 + 4
#DEFINE K2 2
X = 7
SELECT CASE K7
  CASE K2, 8
    Y = 1
  CASE K2 TO K7
    Y = 3
  CASE ELSE
    Y = 2
END SELECT
SELECT CASE X
  CASE K7
    Z = 1
  CASE ELSE
    Z = 2
END SELECT
SELECT CASE X
  CASE IS < K7
    V = 1
  CASE ELSE
    V = 2
END SELECT
