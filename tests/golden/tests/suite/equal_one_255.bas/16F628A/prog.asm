;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F628A, r=DEC
#include <p16f628a.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
CHAIN	equ	32
CHAIN_H	equ	33
DOWN	equ	34
K	equ	35
LOOPS	equ	36
MIRRORED	equ	37
MIRRORED_H	equ	38
NOTONES	equ	39
NOTONES_H	equ	40
NOTWIDE	equ	41
NOTWIDE_H	equ	42
ONES	equ	43
ONES_H	equ	44
SYSCALCTEMPA	equ	45
SYSCALCTEMPA_H	equ	46
SYSCALCTEMPB	equ	47
SYSCALCTEMPB_H	equ	48
SYSCALCTEMPX	equ	49
SYSCALCTEMPX_H	equ	50
SYSDIVLOOP	equ	51
SysIFTemp	equ	52
SysTemp1	equ	53
SysTemp1_H	equ	54
SysTemp2	equ	55
TOPS	equ	56
TOPS_H	equ	57
WIDE	equ	58
WIDE_H	equ	59
WV	equ	60
WV_H	equ	61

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
	movwf	CMCON

;********************************************************************************

;Start of the main program
;prog.bas:24: ONES = 0: NOTONES = 0: TOPS = 0: MIRRORED = 0: CHAIN = 0: WIDE = 0: NOTWIDE = 0
	clrf	ONES_H
	clrf	ONES
	clrf	NOTONES_H
	clrf	NOTONES
	clrf	TOPS_H
	clrf	TOPS
	clrf	MIRRORED_H
	clrf	MIRRORED
	clrf	CHAIN_H
	clrf	CHAIN
	clrf	WIDE_H
	clrf	WIDE
	clrf	NOTWIDE_H
	clrf	NOTWIDE
;prog.bas:25: K = 0
	clrf	K
;prog.bas:26: DO
SysDoLoop_S1		
;prog.bas:27: IF K = 1 THEN ONES = ONES + K
	movlw	1
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF1
	bcf	STATUS, C
	movf	K,W
	addwf	ONES,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	ONES_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	ONES
	movf	SysTemp1_H,W
	movwf	ONES_H
ENDIF1		
;prog.bas:28: IF K <> 1 THEN NOTONES = NOTONES + K
	movlw	1
	subwf	K,W
	btfsc	STATUS, Z
	goto	ENDIF2
	bcf	STATUS, C
	movf	K,W
	addwf	NOTONES,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	NOTONES_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	NOTONES
	movf	SysTemp1_H,W
	movwf	NOTONES_H
ENDIF2		
;prog.bas:29: IF K = 255 THEN TOPS = TOPS + K
	movlw	255
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF3
	bcf	STATUS, C
	movf	K,W
	addwf	TOPS,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	TOPS_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	TOPS
	movf	SysTemp1_H,W
	movwf	TOPS_H
ENDIF3		
;prog.bas:30: IF 1 = K OR 255 = K THEN MIRRORED = MIRRORED + K
	movlw	1
	movwf	SYSCALCTEMPA
	movf	K,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	255
	movwf	SYSCALCTEMPA
	movf	K,W
	movwf	SYSCALCTEMPB
	call	SYSCOMPEQUAL
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	movf	SysTemp1,W
	iorwf	SysTemp2,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	bcf	STATUS, C
	movf	K,W
	addwf	MIRRORED,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	MIRRORED_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	MIRRORED
	movf	SysTemp1_H,W
	movwf	MIRRORED_H
ENDIF4		
;prog.bas:31: IF K = 0 THEN
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF5
;prog.bas:32: CHAIN = CHAIN + 1000
	bcf	STATUS, C
	movlw	232
	addwf	CHAIN,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	CHAIN_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	3
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:33: ELSE IF K = 1 THEN
	goto	SysIfEnd1
ENDIF5		
	movlw	1
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:34: CHAIN = CHAIN + 1
	bcf	STATUS, C
	movlw	1
	addwf	CHAIN,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	CHAIN_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:35: ELSE IF K = 255 THEN
	goto	SysIfEnd1
ENDIF6		
	movlw	255
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF7
;prog.bas:36: CHAIN = CHAIN + 510
	bcf	STATUS, C
	movlw	254
	addwf	CHAIN,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	CHAIN_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1_H, W
	addlw	1
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:37: END IF
ENDIF7		
SysIfEnd1		
;prog.bas:39: CASE 1
	movlw	1
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF8
;prog.bas:40: CHAIN = CHAIN + 5
	bcf	STATUS, C
	movlw	5
	addwf	CHAIN,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	CHAIN_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:41: CASE 255
	goto	SysSelectEnd1
ENDIF8		
	movlw	255
	subwf	K,W
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:42: CHAIN = CHAIN + 250
	bcf	STATUS, C
	movlw	250
	addwf	CHAIN,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	CHAIN_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:43: END SELECT
ENDIF9		
SysSelectEnd1		
;prog.bas:45: WV = K * 256 + 255
	movf	K,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movlw	255
	addwf	SysTemp1,W
	movwf	WV
	clrf	WV_H
	btfsc	STATUS,C
	incf	WV_H,F
	movf	SysTemp1_H,W
	addwf	WV_H,F
;prog.bas:46: IF WV = 511 THEN WIDE = WIDE + 1
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	255
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF10
	bcf	STATUS, C
	movlw	1
	addwf	WIDE,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WIDE_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WIDE
	movf	SysTemp1_H,W
	movwf	WIDE_H
ENDIF10		
;prog.bas:47: IF WV = 65535 THEN WIDE = WIDE + 2
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	255
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	movlw	255
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF11
	bcf	STATUS, C
	movlw	2
	addwf	WIDE,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WIDE_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WIDE
	movf	SysTemp1_H,W
	movwf	WIDE_H
ENDIF11		
;prog.bas:48: WV = K * 256 + 1
	movf	K,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSMULTSUB16
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	bcf	STATUS, C
	movlw	1
	addwf	SysTemp1,W
	movwf	WV
	clrf	WV_H
	btfsc	STATUS,C
	incf	WV_H,F
	movf	SysTemp1_H,W
	addwf	WV_H,F
;prog.bas:49: IF WV = 65281 THEN WIDE = WIDE + 4
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	movlw	255
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF12
	bcf	STATUS, C
	movlw	4
	addwf	WIDE,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	WIDE_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	WIDE
	movf	SysTemp1_H,W
	movwf	WIDE_H
ENDIF12		
;prog.bas:50: IF WV <> 257 THEN NOTWIDE = NOTWIDE + K
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	1
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	movlw	1
	movwf	SYSCALCTEMPB_H
	call	SYSCOMPNOTEQUAL16
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF13
	bcf	STATUS, C
	movf	K,W
	addwf	NOTWIDE,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	NOTWIDE_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	NOTWIDE
	movf	SysTemp1_H,W
	movwf	NOTWIDE_H
ENDIF13		
;prog.bas:51: K = K + 1
	incf	K,F
;prog.bas:52: LOOP UNTIL K = 0
	movlw	0
	subwf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S1
SysDoLoop_E1		
;prog.bas:54: LOOPS = 0
	clrf	LOOPS
;prog.bas:55: K = 1
	movlw	1
	movwf	K
;prog.bas:56: DO
SysDoLoop_S2		
;prog.bas:57: K = K + 1
	incf	K,F
;prog.bas:58: LOOPS = LOOPS + 1
	incf	LOOPS,F
;prog.bas:59: LOOP UNTIL K = 255
	movlw	255
	subwf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:60: K = 9
	movlw	9
	movwf	K
;prog.bas:61: DO WHILE K <> 1
SysDoLoop_S3		
	movlw	1
	subwf	K,W
	btfsc	STATUS, Z
	goto	SysDoLoop_E3
;prog.bas:62: K = K - 1
	decf	K,F
;prog.bas:63: LOOP
	goto	SysDoLoop_S3
SysDoLoop_E3		
;prog.bas:64: DOWN = K
	movf	K,W
	movwf	DOWN
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
		
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;compare.h:92: SUB SysCompNotEqual16
SYSCOMPNOTEQUAL16		
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	btfss	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	return	
		
;********************************************************************************
		
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SYSDIVLOOP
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
	decfsz	SYSDIVLOOP,1
	goto	SYSMULT16STEP
	return	
		
;********************************************************************************

 END
