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
A1	equ	32
A10	equ	33
A11	equ	34
A12	equ	35
A2	equ	36
A3	equ	37
A4	equ	38
A5	equ	39
A6	equ	40
A7	equ	41
A8	equ	42
A9	equ	43
I	equ	44
PRODUCT	equ	45
PRODUCT_H	equ	46
QUOT	equ	47
S19	equ	48
SUMA	equ	49
SysArrayTemp1	equ	50
SYSCALCTEMPA	equ	51
SYSCALCTEMPA_H	equ	52
SYSCALCTEMPB	equ	53
SYSCALCTEMPB_H	equ	54
SYSCALCTEMPX	equ	55
SYSCALCTEMPX_H	equ	56
SysDivLoop	equ	57
SysTemp1	equ	58
SysTemp10	equ	59
SysTemp1_H	equ	60
SysTemp2	equ	61
SysTemp3	equ	62
SysTemp4	equ	63
SysTemp5	equ	64
SysTemp6	equ	65
SysTemp7	equ	66
SysTemp8	equ	67
SysTemp9	equ	68
TOTAL	equ	69
TOTAL_H	equ	70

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
;prog.bas:25: DIR PORTC OUT
	movlw	0
	banksel	TRISC
	movwf	TRISC
;prog.bas:26: DIR PORTA.2 OUT
	bcf	TRISA,2
;prog.bas:27: A1 = 1
	movlw	1
	banksel	A1
	movwf	A1
;prog.bas:28: A2 = 2
	movlw	2
	movwf	A2
;prog.bas:29: A3 = 3
	movlw	3
	movwf	A3
;prog.bas:30: A4 = 4
	movlw	4
	movwf	A4
;prog.bas:31: A5 = 5
	movlw	5
	movwf	A5
;prog.bas:32: A6 = 6
	movlw	6
	movwf	A6
;prog.bas:33: A7 = 7
	movlw	7
	movwf	A7
;prog.bas:34: A8 = 8
	movlw	8
	movwf	A8
;prog.bas:35: A9 = 9
	movlw	9
	movwf	A9
;prog.bas:36: A10 = 10
	movlw	10
	movwf	A10
;prog.bas:37: A11 = 11
	movlw	11
	movwf	A11
;prog.bas:38: A12 = 12
	movlw	12
	movwf	A12
;prog.bas:39: TOTAL = 0
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:40: FOR I = 0 TO 49
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:41: BIG(I) = I + 1
	movlw	1
	addwf	I,W
	movwf	SysArrayTemp1
	movlw	77
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:42: NEXT
	movlw	49
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:43: FOR I = 0 TO 19
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:44: SMALL(I) = 200 + I
	movlw	200
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysArrayTemp1
	movlw	171
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
;prog.bas:45: NEXT
	movlw	19
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:46: FOR I = 0 TO 49
	movlw	255
	movwf	I
SysForLoop3		
	incf	I,F
;prog.bas:47: TOTAL = TOTAL + BIG(I)
	movlw	77
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	addwf	TOTAL,W
	movwf	SysTemp1
	clrw	
	addwfc	TOTAL_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOTAL
	movf	SysTemp1_H,W
	movwf	TOTAL_H
;prog.bas:48: NEXT
	movlw	49
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:49: SUMA = A1 + A2 + A3 + A4 + A5 + A6 + A7 + A8 + A9 + A10 + A11 + A12
	movf	A2,W
	addwf	A1,W
	movwf	SysTemp1
	movf	A3,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	A4,W
	addwf	SysTemp2,W
	movwf	SysTemp3
	movf	A5,W
	addwf	SysTemp3,W
	movwf	SysTemp4
	movf	A6,W
	addwf	SysTemp4,W
	movwf	SysTemp5
	movf	A7,W
	addwf	SysTemp5,W
	movwf	SysTemp6
	movf	A8,W
	addwf	SysTemp6,W
	movwf	SysTemp7
	movf	A9,W
	addwf	SysTemp7,W
	movwf	SysTemp8
	movf	A10,W
	addwf	SysTemp8,W
	movwf	SysTemp9
	movf	A11,W
	addwf	SysTemp9,W
	movwf	SysTemp10
	movf	A12,W
	addwf	SysTemp10,W
	movwf	SUMA
;prog.bas:50: PRODUCT = A12 * 300
	movf	A12,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16ENH
	movf	SYSCALCTEMPX_H,W
	movwf	PRODUCT_H
	movf	SYSCALCTEMPX,W
	movwf	PRODUCT
;prog.bas:51: QUOT = PRODUCT / A7
	movf	PRODUCT,W
	movwf	SYSCALCTEMPA
	movf	A7,W
	movwf	SYSCALCTEMPB
	movf	PRODUCT_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16ENH
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	QUOT
;prog.bas:52: S19 = SMALL(19)
	movlw	190
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	S19
;prog.bas:53: PORTC = 42
	movlw	42
	movwf	PORTC
;prog.bas:54: SET PORTA.2 ON
	bsf	PORTA,2
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;math.h:184: SUB SysDivSub16Enh
SYSDIVSUB16ENH		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16ENHSTEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16ENHFITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16ENHFITS		
	btfss	STATUS,0
	goto	SYSDIV16ENHCOUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB_H,0
	subwfb	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16ENHCOUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16ENHSTEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************
		
;math.h:163: SUB SysMultSub16Enh
SYSMULTSUB16ENH		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSMULT16ENHSTEP		
	lslf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	lslf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16ENHCOUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPA_H,0
	addwfc	SYSCALCTEMPX_H,1
SYSMULT16ENHCOUNT		
	decfsz	SysDivLoop,1
	goto	SYSMULT16ENHSTEP
	return	
		
;********************************************************************************

 END
