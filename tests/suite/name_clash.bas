' Names that the chip's include file or gpasm also use belong to the program: the
' variables C, Z (the carry and zero bits), W, F (the destinations), B and BC (gpasm's
' branch instructions), P, R (bits of SSPSTAT on the 16F877A and 16F88) and the word
' DONE, the array WR and the function RD (bits of EECON1), the SUB FILL and its
' parameter R, the label DATA (directives). The output writes each of them as NAME?
' (C?, FILL?, DATA?), so gpasm reads no bit, directive or instruction instead.
' In the instruction lines a name means what its operand position allows: a file
' register is the variable ("movf C, W" reads the variable C, "movwf F" writes F), while
' the destination stays W or F and the bit of btfss/btfsc stays the chip's bit
' ("btfsc STATUS, C" tests the carry). 200 + 100 in W sets the carry, 7 + 200 into C
' does not.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect C = 207
'@expect Z = 100
'@expect W = 7
'@expect F = 44
'@expect B = 45
'@expect word BC = 1200
'@expect word DONE = 1
'@expect P = 1
'@expect R = 1
'@expect ELEMENT = 208
'@expect TWICE = 42
'@expect SKIPPED = 0
'@expect asm movf C?, W
'@expect asm btfsc STATUS, C
'@expect asm call FILL?
'@expect asm goto DATA?
#chip 16F84, 4
DIM BC, DONE AS WORD
DIM WR(3)
C = 200
Z = 100
W = 7
F = 0
DONE = 0
BC = 1000
BC = BC + C
B = C + Z
 movf C, W
 addwf Z, W
 movwf F
 btfsc STATUS, C
 incf DONE, F
 movf W, W
 addwf C, F
 btfss STATUS, C
 bsf B, 0
 btfsc STATUS, Z
 clrf B
FILL 1
ELEMENT = WR(1)
TWICE = RD(21)
SKIPPED = 0
GOTO DATA
SKIPPED = 1
DATA:
END

SUB FILL(R)
  WR(R) = R + C
  P = R
END SUB

FUNCTION RD(N)
  RD = N + N
END FUNCTION
