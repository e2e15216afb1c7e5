;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F84, r=DEC
#include <p16f84.inc>
 __CONFIG _HS_OSC & _WDT_OFF

;********************************************************************************

;Set aside memory locations for variables
BLANK	equ	12
CH	equ	13
DIGIT	equ	14
DIGITS	equ	15
HIT	equ	16
I	equ	17
KIND	equ	18
LENGTH	equ	19
LOWER	equ	20
OTHERS	equ	21
SECOND	equ	22
StringPointer	equ	23
SysArrayTemp1	equ	24
SysCalcTempA	equ	25
SysCalcTempB	equ	26
SysCalcTempX	equ	27
SysIFTemp	equ	28
SYSSELECT2	equ	29
SysTemp1	equ	30
SysTemp2	equ	31
SysTemp3	equ	32
UPPERS	equ	33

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
	bcf	STATUS, IRP
	movlw	66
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
	movlw	66
	movwf	FSR
	bcf	STATUS, IRP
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
	movlw	66
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bcf	STATUS, IRP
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
