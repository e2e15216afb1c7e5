;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F1788, r=DEC
#include <p16f1788.inc>
 __CONFIG _CONFIG1, _FOSC_HS & _WDTE_OFF
 __CONFIG _CONFIG2, _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
B?	equ	32
BD	equ	33
HALF	equ	34
L3	equ	35
L5	equ	36
R3	equ	37
R7	equ	38
SYSCALCTEMPA	equ	39
SYSCALCTEMPA_H	equ	40
SYSCALCTEMPB	equ	41
SYSCALCTEMPB_H	equ	42
SYSCALCTEMPX	equ	43
SYSCALCTEMPX_H	equ	44
SysDivLoop	equ	45
SysTemp1	equ	46
SysTemp1_H	equ	47
WD	equ	48
WD_H	equ	49
WL3	equ	50
WL3_H	equ	51
WL7	equ	52
WL7_H	equ	53
WN	equ	54
WN_H	equ	55
WR3	equ	56
WR3_H	equ	57
WR6	equ	58
WR6_H	equ	59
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
	banksel	ANSELA
	clrf	ANSELA
	clrf	ANSELB
	clrf	ANSELC
	banksel	STATUS

;********************************************************************************

;Start of the main program
;prog.bas:23: B = 255
	movlw	255
	movwf	B?
;prog.bas:24: WV = 0xFFFF
	movlw	255
	movwf	WV_H
	movlw	255
	movwf	WV
;prog.bas:25: WN = 0x1234
	movlw	18
	movwf	WN_H
	movlw	52
	movwf	WN
	bsf	STATUS,C
;prog.bas:27: R3 = B / 8
	movf	B?,W
	movwf	SYSCALCTEMPA
	movlw	8
	movwf	SYSCALCTEMPB
	call	SYSDIVSUB
	movf	SYSCALCTEMPA,W
	movwf	R3
	bsf	STATUS,C
;prog.bas:29: R7 = B >> 7
	movf	B?,W
	movwf	SysTemp1
	swapf	SysTemp1,F
	movlw	15
	andwf	SysTemp1,F
	lsrf	SysTemp1,F
	lsrf	SysTemp1,F
	lsrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	R7
	bsf	STATUS,C
;prog.bas:31: L3 = B * 8
	movf	B?,W
	movwf	SYSCALCTEMPA
	movlw	8
	movwf	SYSCALCTEMPB
	call	SYSMULTSUBENH
	movf	SYSCALCTEMPX,W
	movwf	L3
	bsf	STATUS,C
;prog.bas:33: L5 = B << 5
	movf	B?,W
	movwf	SysTemp1
	swapf	SysTemp1,F
	movlw	240
	andwf	SysTemp1,F
	lslf	SysTemp1,F
	movf	SysTemp1,W
	movwf	L5
	bsf	STATUS,C
;prog.bas:35: WR3 = WV / 8
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	8
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16ENH
	movf	SYSCALCTEMPA_H,W
	movwf	WR3_H
	movf	SYSCALCTEMPA,W
	movwf	WR3
	bsf	STATUS,C
;prog.bas:37: WR6 = WV >> 6
	movf	WV,W
	movwf	WR6
	movf	WV_H,W
	movwf	WR6_H
	lsrf	WR6_H,F
	rrf	WR6,F
	lsrf	WR6_H,F
	rrf	WR6,F
	lsrf	WR6_H,F
	rrf	WR6,F
	lsrf	WR6_H,F
	rrf	WR6,F
	lsrf	WR6_H,F
	rrf	WR6,F
	lsrf	WR6_H,F
	rrf	WR6,F
	bsf	STATUS,C
;prog.bas:39: WL3 = WV * 8
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	8
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSMULTSUB16ENH
	movf	SYSCALCTEMPX_H,W
	movwf	WL3_H
	movf	SYSCALCTEMPX,W
	movwf	WL3
	bsf	STATUS,C
;prog.bas:41: WL7 = WV << 7
	movf	WV,W
	movwf	WL7
	movf	WV_H,W
	movwf	WL7_H
	lslf	WL7,F
	rlf	WL7_H,F
	lslf	WL7,F
	rlf	WL7_H,F
	lslf	WL7,F
	rlf	WL7_H,F
	lslf	WL7,F
	rlf	WL7_H,F
	lslf	WL7,F
	rlf	WL7_H,F
	lslf	WL7,F
	rlf	WL7_H,F
	lslf	WL7,F
	rlf	WL7_H,F
	bsf	STATUS,C
;prog.bas:43: HALF = WV / 32
	movf	WV,W
	movwf	SYSCALCTEMPA
	movlw	32
	movwf	SYSCALCTEMPB
	movf	WV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16ENH
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	HALF
	bsf	STATUS,C
;prog.bas:45: WD = WN / 16
	movf	WN,W
	movwf	SYSCALCTEMPA
	movlw	16
	movwf	SYSCALCTEMPB
	movf	WN_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16ENH
	movf	SYSCALCTEMPA_H,W
	movwf	WD_H
	movf	SYSCALCTEMPA,W
	movwf	WD
	bsf	STATUS,C
;prog.bas:47: BD = WN / 128
	movf	WN,W
	movwf	SYSCALCTEMPA
	movlw	128
	movwf	SYSCALCTEMPB
	movf	WN_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	call	SYSDIVSUB16ENH
	movf	SYSCALCTEMPA_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPA,W
	movwf	BD
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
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
		
;math.h:135: SUB SysMultSubEnh
SYSMULTSUBENH		
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	lslf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	return	
		
;********************************************************************************

 END
