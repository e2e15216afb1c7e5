;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F877A, r=DEC
#include <p16f877a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BLANK	equ	32
CH	equ	33
DIGIT	equ	34
DIGITS	equ	35
HIT	equ	36
I	equ	37
KIND	equ	38
LENGTH	equ	39
LOWER	equ	40
OTHERS	equ	41
SECOND	equ	42
StringPointer	equ	43
SysArrayTemp1	equ	44
SysCalcTempA	equ	45
SysCalcTempB	equ	46
SysCalcTempX	equ	47
SysIFTemp	equ	48
SYSSELECT2	equ	49
SysTemp1	equ	50
SysTemp2	equ	51
SysTemp3	equ	52
UPPERS	equ	53

;********************************************************************************

;Jump to initialisation code when PIC is reset
	ORG	0
	goto	SystemInitialise

;********************************************************************************

;Interrupt routine
	ORG	4
INTERRUPT
;Interrupt code will be inserted here in a later version
	retfie	

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	banksel	CMCON
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
	movlw	65
	movwf	CH
	clrf	HIT
	movlw	65
	subwf	CH,W
	btfss	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	HIT
ENDIF1		
	clrf	SECOND
	movf	CH,W
	movwf	SysCalcTempA
	movlw	97
	movwf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	CH,W
	movwf	SysCalcTempA
	movlw	98
	movwf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	9
	movwf	SECOND
ENDIF2		
	movf	CH,W
	movwf	SysCalcTempA
	movlw	97
	movwf	SysCalcTempB
	call	SYSCOMPNOTEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movf	CH,W
	movwf	SysCalcTempA
	movlw	65
	movwf	SysCalcTempB
	call	SYSCOMPEQUAL
	movf	SysCalcTempX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	andwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	7
	movwf	SECOND
ENDIF3		
	movlw	97
	movwf	LOWER
	movlw	53
	movwf	DIGIT
	movlw	32
	movwf	BLANK
	movlw	48
	subwf	CH,W
	btfss	STATUS, C
	goto	ENDIF4
	movlw	57
	movwf	SysIFTemp
	movf	CH,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF4		
	goto	SysCase1_1Next
SysCase1_1		
	movlw	1
	movwf	KIND
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	65
	subwf	CH,W
	btfss	STATUS, C
	goto	ENDIF5
	movlw	90
	movwf	SysIFTemp
	movf	CH,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase1_2
ENDIF5		
	goto	SysCase1_2Next
SysCase1_2		
	movlw	2
	movwf	KIND
	goto	SysSelectEnd1
SysCase1_2Next		
	movlw	3
	movwf	KIND
SysSelectEnd1		
	bsf	STATUS, IRP
	movlw	226
	movwf	FSR
	clrf	StringPointer
SysReadString1		
	call	StringLookup1
	movwf	INDF
	incf	StringPointer, F
	incf	FSR, F
	movf	StringPointer, W
	sublw	13
	btfss	STATUS, Z
	goto	SysReadString1
	movlw	226
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	LENGTH
	clrf	DIGITS
	clrf	UPPERS
	clrf	OTHERS
	clrf	I
SysForLoop1		
	incf	I,F
	movlw	226
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	SYSSELECT2
	movlw	48
	subwf	SYSSELECT2,W
	btfss	STATUS, C
	goto	ENDIF6
	movlw	57
	movwf	SysIFTemp
	movf	SYSSELECT2,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_1
ENDIF6		
	goto	SysCase2_1Next
SysCase2_1		
	incf	DIGITS,F
	goto	SysSelectEnd2
SysCase2_1Next		
	movlw	65
	subwf	SYSSELECT2,W
	btfss	STATUS, C
	goto	ENDIF7
	movlw	90
	movwf	SysIFTemp
	movf	SYSSELECT2,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysCase2_2
ENDIF7		
	goto	SysCase2_2Next
SysCase2_2		
	incf	UPPERS,F
	goto	SysSelectEnd2
SysCase2_2Next		
	movlw	97
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysCase2_3
	movlw	98
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysCase2_3
	movlw	120
	subwf	SYSSELECT2,W
	btfsc	STATUS, Z
	goto	SysCase2_3
	goto	SysCase2_3Next
SysCase2_3		
	goto	SysSelectEnd2
SysCase2_3Next		
	incf	OTHERS,F
SysSelectEnd2		
	movf	LENGTH,W
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
		
; String Lookup Tables
StringLookup1		
	movlw	high SysStringTable1
	movwf	PCLATH
	movlw	low SysStringTable1
	addwf	StringPointer, W
	btfsc	STATUS, C
	incf	PCLATH, F
	movwf	PCL
SysStringTable1		
	retlw	12
	retlw	75	;K
	retlw	50	;2
	retlw	32	; 
	retlw	97	;a
	retlw	57	;9
	retlw	66	;B
	retlw	55	;7
	retlw	45	;-
	retlw	120	;x
	retlw	49	;1
	retlw	81	;Q
	retlw	48	;0
	return	
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
SYSCOMPEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
SYSCOMPNOTEQUAL		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************

 END
