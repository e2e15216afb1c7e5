' Variables named like symbols of the chip's include file (the carry bit C, the bank bit
' RP0, the destination W) or like gpasm's words (the branch pseudo-instruction B, the
' operator LOW) would make gpasm reject their equ lines, and a SUB or label named like a
' directive (FILL, DATA) would be read as one, and one named like a
' register bit (RD of EECON1) defined twice: the compiler names each of them.
'@chips 16F84 16F628A 16F877A 12F675 16F88
'@expect error Invalid variable name: C (P
'@expect error Invalid variable name: RP0 (P
'@expect error Invalid variable name: W (P
'@expect error Invalid variable name: B (the assembler reserves this word)
'@expect error Invalid variable name: LOW (the assembler reserves this word)
'@expect error Invalid label or subroutine name: FILL (the assembler reserves this word)
'@expect error Invalid label or subroutine name: DATA (the assembler reserves this word)
'@expect error Invalid label or subroutine name: RD (P
#chip 16F84, 4
SUB FILL
  COUNT = 0
END SUB
SUB RD
  COUNT = 1
END SUB
C = 1
RP0 = 2
W = 3
B = C + 4
LOW = 5
COUNT = 6
FILL
RD
GOTO DATA
DATA:
COUNT = 7
