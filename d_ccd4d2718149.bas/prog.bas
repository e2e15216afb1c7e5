#CHIP 16F84, 4
 bcf STATUS, IRP
 movlw 45
 movwf FSR
 clrf StringPointer
SysReadString1
 call StringLookup1
 movwf INDF
 incf StringPointer, F
 incf FSR, F
 movf StringPointer, W
 sublw 6
 btfss STATUS, Z
 goto SysReadString1
 movlw 1
 movwf B
