' The 16F819 has a converter, but of a kind the ADC routines do not set up yet (its
' ADCON1 groups differ from the 16F87x's): the first use is reported, not left to the
' assembler.
'@expect error prog.bas:7: The ADC routines do not know the analog-to-digital converter of the 16F819 yet: they read the 16F87x(A), 16F88, 16F88x, 16F677 to 16F690, 12F675, 12F683 and 16F676 (X = ADCREAD8)
#chip 16F819, 4
DIM RV AS WORD
X = ADCRead8(2)
ADCRead10 3, RV
