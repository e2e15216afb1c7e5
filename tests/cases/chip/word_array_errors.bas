' Word arrays are measured in bytes: 40 words do not fit the 68 bytes of a 16F84, and a
' constant index is checked against the number of elements. A word array is passed only
' to a parameter of word elements, and a byte array only to one of bytes.
'@expect error prog.bas:15: The array BIG is too large to fit in the available memory of the PIC
'@expect error prog.bas:20: Index 4 is outside the array T (elements 0 to 3): T(4) = 1
'@expect error prog.bas:21: The array T holds WORD elements, but the parameter A() of FILL takes BYTE elements. Correct syntax: FILL(A())
'@expect error prog.bas:22: The array B holds BYTE elements, but the parameter W() AS WORD of FILLWORDS takes WORD elements. Correct syntax: FILLWORDS(W() AS WORD)
#chip 16F84, 4
SUB FILL(A())
  A(1) = 5
END SUB
SUB FILLWORDS(W() AS WORD)
  W(1) = 500
END SUB
DIM BIG(40) AS WORD
DIM T(4) AS WORD
DIM B(4)
T(3) = 1
B(3) = T(3)
T(4) = 1
FILL T()
FILLWORDS B()
