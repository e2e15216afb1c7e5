' Names of the include file in other banks: 96 variables A00 to A95, sorted before them, fill
' bank 0, so C, F, W and Z lie in bank 1 (written C?, F?, W?, Z?). Bank selection goes by the
' clash-free names (bank 1 for the variables; the destination W of "movf A05, W" names none, so
' it asks for bank 0 alone). 250 + 10 sets the carry, tested by "btfsc STATUS, C" beside C.
' On the classic core the way from bank 0 to bank 1 sets RP0 alone.
'@chips 16F628A 16F877A 16F88 16F1823 16F1788
'@expect C = 250
'@expect W = 11
'@expect F = 4
'@expect Z = 5
'@expect A95 = 95
'@expect SUM = 100
'@on 16F1823 16F1788: expect asm banksel C?
'@on 16F628A 16F877A 16F88: expect asm bsf STATUS,RP0
'@cycles 20000
#chip 16F877A, 4
A00 = 0
A01 = 1
A02 = 2
A03 = 3
A04 = 4
A05 = 5
A06 = 6
A07 = 7
A08 = 8
A09 = 9
A10 = 10
A11 = 11
A12 = 12
A13 = 13
A14 = 14
A15 = 15
A16 = 16
A17 = 17
A18 = 18
A19 = 19
A20 = 20
A21 = 21
A22 = 22
A23 = 23
A24 = 24
A25 = 25
A26 = 26
A27 = 27
A28 = 28
A29 = 29
A30 = 30
A31 = 31
A32 = 32
A33 = 33
A34 = 34
A35 = 35
A36 = 36
A37 = 37
A38 = 38
A39 = 39
A40 = 40
A41 = 41
A42 = 42
A43 = 43
A44 = 44
A45 = 45
A46 = 46
A47 = 47
A48 = 48
A49 = 49
A50 = 50
A51 = 51
A52 = 52
A53 = 53
A54 = 54
A55 = 55
A56 = 56
A57 = 57
A58 = 58
A59 = 59
A60 = 60
A61 = 61
A62 = 62
A63 = 63
A64 = 64
A65 = 65
A66 = 66
A67 = 67
A68 = 68
A69 = 69
A70 = 70
A71 = 71
A72 = 72
A73 = 73
A74 = 74
A75 = 75
A76 = 76
A77 = 77
A78 = 78
A79 = 79
A80 = 80
A81 = 81
A82 = 82
A83 = 83
A84 = 84
A85 = 85
A86 = 86
A87 = 87
A88 = 88
A89 = 89
A90 = 90
A91 = 91
A92 = 92
A93 = 93
A94 = 94
A95 = 95
C = 250
W = 10
F = 0
Z = 0
 movf C, W
 addwf A10, W
 movwf F
 btfsc STATUS, C
 incf W, F
 movf A05, W
 movwf Z
SUM = C + W + A95
