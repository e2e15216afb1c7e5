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
AA	equ	12
AB	equ	13
BB	equ	14
BD	equ	15
CC	equ	16
DBL	equ	17
R1	equ	18
R10	equ	19
R2	equ	20
R4	equ	21
R5	equ	22
R7	equ	23
R8	equ	24
R9	equ	25
SYSCALCTEMPA	equ	26
SYSCALCTEMPA_H	equ	27
SYSCALCTEMPB	equ	28
SYSCALCTEMPB_H	equ	29
SYSCALCTEMPX	equ	30
SYSCALCTEMPX_H	equ	31
SysDivLoop	equ	32
SysIFTemp	equ	33
SysTemp1	equ	34
SysTemp2	equ	35
SysTemp3	equ	36
SysTemp3_H	equ	37
SysTemp4	equ	38
SysTemp4_H	equ	39
SysTemp5	equ	40
SysTemp5_H	equ	41
W1	equ	42
W1_H	equ	43
WV	equ	44
WV_H	equ	45
X	equ	46
XV	equ	47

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
;prog.bas:16: AA = 200
	movlw	200
	movwf	AA
;prog.bas:17: BB = 100
	movlw	100
	movwf	BB
;prog.bas:18: CC = 2
	movlw	2
	movwf	CC
;prog.bas:19: R1 = AA + BB > 250
	movf	BB,W
	addwf	AA,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	250
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	R1
;prog.bas:20: R7 = 0
	clrf	R7
;prog.bas:21: IF AA < 300 THEN R7 = 1
	movf	AA,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	R7
ENDIF1		
;prog.bas:22: R9 = 0
	clrf	R9
;prog.bas:23: IF AA + 100 > 250 THEN R9 = 1
	movlw	100
	addwf	AA,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	250
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	1
	movwf	R9
ENDIF2		
;prog.bas:24: WV = 0
	clrf	WV_H
	clrf	WV
;prog.bas:25: X = (250 + WV.0 + 10) / 2
	clrf	SysTemp1
	btfsc	WV,0
	incf	SysTemp1,F
	bcf	STATUS, C
	movlw	250
	movwf	SysTemp2
	movf	SysTemp1,W
	addwf	SysTemp2,W
	movwf	SysTemp3
	clrf	SysTemp3_H
	btfsc	STATUS,C
	incf	SysTemp3_H,F
	movlw	0
	addwf	SysTemp3_H,F
	bcf	STATUS, C
	movlw	10
	addwf	SysTemp3,W
	movwf	SysTemp4
	clrf	SysTemp4_H
	btfsc	STATUS,C
	incf	SysTemp4_H,F
	movf	SysTemp3_H,W
	addwf	SysTemp4_H,F
	movf	SysTemp4,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	SysTemp4_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp5_H
	movf	SYSCALCTEMPA,W
	movwf	X
;prog.bas:26: W1 = 5 > 3
	movlw	5
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB_H
	clrf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	W1
	movwf	W1_H
;prog.bas:27: AB = 15
	movlw	15
	movwf	AB
;prog.bas:28: BD = 1
	movlw	1
	movwf	BD
;prog.bas:29: R4 = AB AND NOT BD = CC
	movf	BD,W
	movwf	SYSCALCTEMPA
	movf	CC,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	comf	SysTemp1,W
	movwf	SysTemp2
	movf	AB,W
	andwf	SysTemp2,W
	movwf	R4
;prog.bas:30: R2 = DBL (3) * 2
	movlw	3
	movwf	XV
	call	FN_DBL 
	movf	DBL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSMULTSUB
	movf	SYSCALCTEMPX,W
	movwf	R2
;prog.bas:31: R10 = NOT 5 AND 3
	movlw	5
	movwf	SysTemp1
	comf	SysTemp1,W
	movwf	SysTemp2
	movlw	3
	movwf	SysTemp3
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	R10
;prog.bas:32: R5 = 3 OR 4 AND 6
	movlw	4
	movwf	SysTemp1
	movlw	3
	iorwf	SysTemp1,W
	movwf	SysTemp2
	movlw	6
	movwf	SysTemp3
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	R5
;prog.bas:33: R8 = (AA + BB) / 2
	movf	BB,W
	addwf	AA,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	R8
;prog.bas:34: END
	goto	BASPROGRAMEND
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:36: FUNCTION DBL(XV)
FN_DBL		
;prog.bas:37: DBL = XV + 1
	movlw	1
	addwf	XV,W
	movwf	DBL
	return	
		
;********************************************************************************
		
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:121: SUB SysCompMoreThan16
SYSCOMPMORETHAN16		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	btfss	STATUS,2
	goto	SYSCOMPGT16DONE
	movf	SYSCALCTEMPA_H,0
	subwf	SYSCALCTEMPB_H,0
SYSCOMPGT16DONE		
	movlw	0
	btfss	STATUS,0
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
	clrf	SYSCALCTEMPX
	movlw	8
	movwf	SysDivLoop
SYSDIV8STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPX,1
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
	btfsc	STATUS,0
	movwf	SYSCALCTEMPX
	decfsz	SysDivLoop,1
	goto	SYSDIV8STEP
	rlf	SYSCALCTEMPA,1
	return	
		
;********************************************************************************
		
;math.h:98: SUB SysDivSub16
SYSDIVSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSDIV16STEP		
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,0
	btfss	STATUS,2
	goto	SYSDIV16FITS
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	bsf	STATUS,0
SYSDIV16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	return	
		
;********************************************************************************
		
;math.h:16: SUB SysMultSub
SYSMULTSUB		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************

 END
