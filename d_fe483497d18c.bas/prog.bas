#CHIP 16F84, 4
Subroutine ONE: X = 1 does not have a corresponding END SUB
Subroutine UNCLOSED does not have a corresponding END SUB
