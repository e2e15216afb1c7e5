;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1823, r=DEC
#include <p16f1823.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BIG1	equ	32
BIGGEST	equ	33
COUNTER	equ	34
HALVINGS	equ	35
I	equ	36
J	equ	37
LARGER	equ	38
LEVEL	equ	39
LIMITRUNS	equ	40
N	equ	41
NEXTUP	equ	42
NEXTVAL	equ	43
SQUARE	equ	44
SQUARES	equ	45
STEPV	equ	46
SysCalcTempA	equ	47
SysCalcTempB	equ	48
SysCalcTempX	equ	49
SysDivLoop	equ	50
SYSFNRESULT1	equ	51
SysIFTemp	equ	52
SysTemp1	equ	53
SysTemp2	equ	54
T	equ	55
TICK	equ	56
VALUE	equ	57
X1	equ	58
X2	equ	59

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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
	clrf	COUNTER
	clrf	SQUARES
	clrf	I
SysForLoop1		
	incf	I,F
	movf	I,W
	movwf	N
	call	FN_SQUARE
	movf	SQUARE,W
	addwf	SQUARES,F
	movlw	6
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	clrf	LIMITRUNS
	movlw	2
	movwf	N
	call	FN_SQUARE
	movf	SQUARE,W
	movwf	SYSFNRESULT1
	clrf	J
SysForLoop2		
	incf	J,F
	incf	LIMITRUNS,F
	movlw	1
	addwf	SYSFNRESULT1,W
	movwf	SysTemp1
	movf	J,W
	movwf	SysCalcTempA
	movf	SysTemp1,W
	movwf	SysCalcTempB
	call	SYSCOMPLESSTHAN
	movf	SysCalcTempX,W
	movwf	SysIFTemp
	btfss	STATUS, Z
	goto	SysForLoop2
	movlw	200
	movwf	VALUE
	clrf	HALVINGS
SysFnLoop1		
	movf	VALUE,W
	movwf	X1
	movlw	3
	movwf	X2
SysDoLoop_S1		
	call	FN_LARGER
	movlw	3
	movwf	SysIFTemp
	movf	LARGER,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	SysDoLoop_E1
	movf	VALUE,W
	movwf	SysCalcTempA
	movlw	2
	movwf	SysCalcTempB
	call	SYSDIVSUB
	movf	SysCalcTempA,W
	movwf	VALUE
	incf	HALVINGS,F
	goto	SysFnLoop1
	goto	SysDoLoop_S1
SysDoLoop_E1		
	movlw	17
	movwf	X1
	movlw	200
	movwf	X2
	call	FN_LARGER
	movf	LARGER,W
	movwf	BIG1
	movf	BIG1,W
	movwf	X1
	movlw	99
	movwf	X2
	call	FN_LARGER
	movf	LARGER,W
	movwf	BIGGEST
SysDoLoop_S2		
	clrf	T
	call	FN_TICK
	movlw	3
	subwf	TICK,W
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
	movlw	3
	movwf	N
	call	FN_SQUARE
	movlw	9
	subwf	SQUARE,W
	btfss	STATUS, Z
	goto	ENDIF3
	call	FN_TICK
	movf	TICK,W
	movwf	NEXTVAL
ENDIF3		
	clrf	LEVEL
SysFnLoop2		
	movlw	7
	movwf	STEPV
SysDoLoop_S3		
	call	FN_NEXTUP
	movlw	40
	movwf	SysIFTemp
	movf	NEXTUP,W
	subwf	SysIFTemp,W
	btfss	STATUS, C
	goto	SysDoLoop_E3
	goto	SysFnLoop2
	goto	SysDoLoop_S3
SysDoLoop_E3		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_LARGER		
	movf	X1,W
	movwf	LARGER
	movf	X2,W
	subwf	X1,W
	btfsc	STATUS, C
	goto	ENDIF4
	movf	X2,W
	movwf	LARGER
ENDIF4		
	return	
		
;********************************************************************************
		
FN_NEXTUP		
	movf	STEPV,W
	addwf	LEVEL,F
	movf	LEVEL,W
	movwf	NEXTUP
	return	
		
;********************************************************************************
		
FN_SQUARE		
	movf	N,W
	movwf	SysCalcTempA
	movf	N,W
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	SQUARE
	return	
		
;********************************************************************************
		
FN_TICK		
	incf	COUNTER,F
	movf	COUNTER,W
	movwf	TICK
	return	
		
;********************************************************************************
		
SYSCOMPLESSTHAN		
	movf	SysCalcTempB,0
	subwf	SysCalcTempA,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SysCalcTempX
	return	
		
;********************************************************************************
		
SYSDIVSUB		
	clrf	SysCalcTempX
	movlw	8
	movwf	SysDivLoop
SYSDIV8STEP		
	rlf	SysCalcTempA,1
	rlf	SysCalcTempX,1
	movf	SysCalcTempB,0
	subwf	SysCalcTempX,0
	btfsc	STATUS,0
	movwf	SysCalcTempX
	decfsz	SysDivLoop,1
	goto	SYSDIV8STEP
	rlf	SysCalcTempA,1
	return	
		
;********************************************************************************
		
SYSMULTSUB		
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
	return	
		
;********************************************************************************

 END
