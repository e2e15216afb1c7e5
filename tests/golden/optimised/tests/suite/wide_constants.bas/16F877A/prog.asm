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
BB	equ	32
BB3	equ	33
BIG	equ	34
C1	equ	35
C2	equ	36
C3	equ	37
C4	equ	38
C5	equ	39
C6	equ	40
K	equ	41
PB	equ	42
Q	equ	43
RS	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPA_H	equ	46
SYSCALCTEMPB	equ	47
SYSCALCTEMPB_H	equ	48
SYSCALCTEMPX	equ	49
SYSCALCTEMPX_H	equ	50
SysDivLoop	equ	51
SysIFTemp	equ	52
SysTemp1	equ	53
SysTemp1_H	equ	54
SysTemp2	equ	55
SysTemp2_H	equ	56
WP	equ	57
WP_H	equ	58
X	equ	59
Y	equ	60
Y2	equ	61
ZZ	equ	62

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:25: BB = 5
	movlw	5
	movwf	BB
;prog.bas:26: BB3 = 3
	movlw	3
	movwf	BB3
;prog.bas:27: K = (BB + 300) / 3
	movlw	44
	addwf	BB,W
	movwf	SysTemp1
	movlw	1
	btfsc	STATUS,C
	movlw	2
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp2_H
	movf	SYSCALCTEMPA,W
	movwf	K
;prog.bas:28: X = BB * 300
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	X
;prog.bas:29: Y = BB < 300
	movf	BB,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	Y
;prog.bas:30: BIG = 200
	movlw	200
	movwf	BIG
;prog.bas:31: Y2 = BIG < 300
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPLESSTHAN16
	movf	SYSCALCTEMPX,W
	movwf	Y2
;prog.bas:32: ZZ = BB - 300
	movlw	44
	subwf	BB,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfss	STATUS,C
	decf	SysTemp1_H,F
	movlw	1
	subwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	ZZ
;prog.bas:33: Q = 1000 / BB
	movlw	232
	movwf	SYSCALCTEMPA
	movf	BB,W
	movwf	SYSCALCTEMPB
	movlw	3
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	Q
;prog.bas:34: RS = BB * 60 / 4
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	60
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movwf	SysTemp2
	bcf	STATUS,C
	rrf	SysTemp2,F
	bcf	STATUS,C
	rrf	SysTemp2,F
	movf	SysTemp2,W
	movwf	RS
;prog.bas:35: WP = BB * 300
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	44
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	WP_H
	movf	SYSCALCTEMPX,W
	movwf	WP
;prog.bas:36: C1 = 0
	clrf	C1
;prog.bas:37: C2 = 0
	clrf	C2
;prog.bas:38: C3 = 0
	clrf	C3
;prog.bas:39: C4 = 0
	clrf	C4
;prog.bas:40: C5 = 0
	clrf	C5
;prog.bas:41: C6 = 0
	clrf	C6
;prog.bas:42: IF BB + 300 > 302 THEN C1 = 1
	movlw	44
	addwf	BB,W
	movwf	SysTemp1
	movlw	1
	btfsc	STATUS,C
	movlw	2
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA
	movlw	46
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF1
	movlw	1
	movwf	C1
ENDIF1		
;prog.bas:43: IF BB * 100 > 200 THEN C2 = 1
	movf	BB,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movwf	SYSCALCTEMPA
	movlw	200
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	1
	movwf	C2
ENDIF2		
;prog.bas:44: IF BB + 507 THEN C3 = 1
	movlw	251
	addwf	BB,W
	movwf	SysTemp1
	movlw	1
	btfsc	STATUS,C
	movlw	2
	movwf	SysTemp1_H
	movf	SysTemp1,W
	iorwf	SysTemp1_H,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	1
	movwf	C3
ENDIF3		
;prog.bas:45: IF BB3 * 100 > 200 THEN C4 = 1
	movf	BB3,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBLOOP
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movwf	SYSCALCTEMPA
	movlw	200
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	1
	movwf	C4
ENDIF4		
;prog.bas:46: IF BB + 251 THEN C5 = 1
	movlw	251
	addwf	BB,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF5
	movlw	1
	movwf	C5
ENDIF5		
;prog.bas:47: IF BB3 * 100 > 299 THEN C6 = 1
	movf	BB3,W
	movwf	SYSCALCTEMPA
	movlw	100
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movwf	SYSCALCTEMPA_H
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA
	movlw	43
	movwf	SYSCALCTEMPB_H
	movlw	1
	movwf	SYSCALCTEMPB
	call	SYSCOMPMORETHAN16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF6
	movlw	1
	movwf	C6
ENDIF6		
;prog.bas:48: PB = 0
	clrf	PB
;prog.bas:49: PB.1 = BB + 507
	movlw	251
	addwf	BB,W
	movwf	SysTemp1
	movlw	1
	btfsc	STATUS,C
	movlw	2
	movwf	SysTemp1_H
	movf	SysTemp1,W
	iorwf	SysTemp1_H,W
	btfsc	STATUS, Z
	bcf	PB,1
	btfss	STATUS, Z
	bsf	PB,1
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSMULT16STEP		
	bcf	STATUS,0
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
	btfss	STATUS,0
	goto	SYSMULT16COUNT
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************
		
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SYSCALCTEMPX
SYSMULTLOOPSTEP		
	movf	SYSCALCTEMPA,0
	bcf	STATUS,0
	rrf	SYSCALCTEMPB,1
	btfsc	STATUS,0
	addwf	SYSCALCTEMPX,1
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
	return	
		
;********************************************************************************

 END
