' An array that a library routine declares inside its SUB (NumberText of NumberToText)
' takes RAM only when the routine is in the program: without numbers as text, the 68
' bytes of the 16F84 are all the program's (an array of 65, X, Y and the array
' temporary).
'@expect X = 5
'@expect Y = 9
#chip 16F84, 4
DIM BIG(65)
BIG(64) = 5
BIG(0) = 9
X = BIG(64)
Y = BIG(0)
