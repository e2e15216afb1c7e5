' The 16F690 has a converter, but of a kind the ADC routines do not set up yet (its
' channel bits and ANSELH differ): the first use is reported, not left to the assembler.
'@expect error prog.bas:6: The ADC routines do not know the analog-to-digital converter of the 16F690 yet: they read the 16F87x(A), 16F88, 12F675, 12F683 and 16F676 (X = ADCREAD8)
#chip 16F690, 4
DIM RV AS WORD
X = ADCRead8(2)
ADCRead10 3, RV
