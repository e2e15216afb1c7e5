' A program that sets IRP itself: its array lies in bank 1, where an access needs IRP
' clear, and every access clears it again after the assembler line sets it.
'@chips 16F628A 16F877A 16F88
'@expect asm bcf STATUS, IRP
'@expect FIRST = 10
'@expect THIRD = 30
'@expect SUM = 60
#chip 16F877A, 4
DIM T(3)
T(0) = 10
T(1) = 20
bsf STATUS, IRP
T(2) = 30
bsf STATUS, IRP
FIRST = T(0)
I = 1
bsf STATUS, IRP
THIRD = T(I + 1)
SUM = T(I - 1) + T(I) + T(2)
