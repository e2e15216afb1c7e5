' Element access in every index form: constants, a variable, a variable plus or minus a
' constant on either side, an element inside an index, the same through an array
' parameter, and word and long elements; each moved straight and through a calculation.
'@chips 16F628A 16F877A 16F88 16F1823 16F1788
'@expect R0 = 9
'@expect R1 = 5
'@expect R2 = 15
'@expect R3 = 0
'@expect R4 = 8
'@expect R5 = 33
'@expect R6 = 44
'@expect R11 = 5
'@expect HELD = 33
'@expect LASTP = 38
'@expect word WT = 907
'@expect word W0 = 1207
'@expect word WSUM = 1514
'@expect long LT = 170000
'@expect long LSUM = 240000
'@cycles 200000
#chip 16F877A, 4
DIM B(12)
DIM W(5) AS WORD
DIM L(3) AS LONG
DIM WT, W0, WSUM AS WORD
DIM LT, LSUM AS LONG
SUB SHIFTUP(ARR(), N)
  FOR J = N TO 1 STEP -1
    ARR(J) = ARR(J - 1)
  NEXT
  ARR(0) = ARR(N + 1) + 1
  LASTP = ARR(2 + N) + ARR(N - 2)
END SUB
FOR I = 0 TO 11
  B(I) = 0
NEXT
I = 3
B(0) = 5
B(I) = 7
B(I + 1) = 8
B(2 + I) = 9
B(I - 2) = B(I) + B(I + 1)
K = B(0)
B(K) = 33
B(B(0) + 1) = 44
HELD = B(I + 2)
B(11) = B(I - 3)
SHIFTUP B(), 3
R0 = B(0)
R1 = B(1)
R2 = B(2)
R3 = B(3)
R4 = B(4)
R5 = B(5)
R6 = B(6)
R11 = B(11)
FOR I = 0 TO 4
  W(I) = I * 300 + 7
NEXT
I = 1
WT = W(I + 2)
W(I - 1) = W(4)
W0 = W(0)
WSUM = W(0) + W(I)
L(0) = 70000
L(I) = 100000
L(I + 1) = L(0) + L(I)
LT = L(I + 1)
LSUM = L(I - 1) + LT
