;Program compiled by KESTREL, which is the best language for PICs, ever!
;Please report any problems with this program to kestrel-bugs@kestrel-basic.org
;KESTREL Version: 0.1 22/12/2026

;********************************************************************************

;Set up the assembler options (Chip type, clock source, other bits and pieces)
 LIST p=16F88, r=DEC
#include <p16f88.inc>
 __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF

;********************************************************************************

;Set aside memory locations for variables
BIGS	equ	32
CH	equ	33
FILLS	equ	34
I	equ	35
J	equ	36
KINDS	equ	127
LETTERS	equ	160
MIDDLES	equ	161
PICKED	equ	162
REMAIN	equ	163
SHIFTED	equ	164
SHIFTED_H	equ	165
SMALLS	equ	166
STOPPEDAT	equ	167
SysArrayTemp1	equ	168
SYSCALCTEMPA	equ	169
SYSCALCTEMPA_H	equ	170
SYSCALCTEMPB	equ	171
SYSCALCTEMPB_H	equ	172
SYSCALCTEMPX	equ	173
SYSCALCTEMPX_H	equ	174
SysDivLoop	equ	175
SYSDIVMULTA	equ	176
SYSDIVMULTA_H	equ	177
SYSDIVMULTB	equ	178
SYSDIVMULTB_H	equ	179
SYSDIVMULTX	equ	180
SYSDIVMULTX_H	equ	181
SysIFTemp	equ	182
SYSSELECT2	equ	183
SysTemp1	equ	184
SysTemp1_H	equ	185
SysTemp2	equ	186
SysTemp2_H	equ	187
SysTemp3	equ	188
SysTemp3_H	equ	189
SysTemp4	equ	190
SysTemp4_H	equ	191
TENS	equ	192
TOTAL	equ	193
TOTAL_H	equ	194
WORDSTEP	equ	195
WORDSTEP_H	equ	196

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
	clrf	ANSEL
	banksel	TMR0

;********************************************************************************

;Start of the main program
	banksel	SMALLS
	clrf	SMALLS
	clrf	MIDDLES
	banksel	BIGS
	clrf	BIGS
	banksel	TENS
	clrf	TENS
	banksel	FILLS
	clrf	FILLS
	banksel	TOTAL_H
	clrf	TOTAL_H
	clrf	TOTAL
	movlw	0X0F
	movwf	TRISB
	clrf	PR2
	movlw	255
	banksel	I
	movwf	I
SysForLoop1		
	incf	I,F
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSDIVSUB
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysArrayTemp1
	banksel	STATUS
	bcf	STATUS, IRP
	movlw	37
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	I
	movf	I,W
	banksel	SysTemp1
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	banksel	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	INDF
	movwf	INDF
	movlw	12
	subwf	I,W
	btfsc	STATUS, C
	goto	ENDIF1
	banksel	SMALLS
	incf	SMALLS,F
	movlw	37
	movwf	SysTemp1
	banksel	I
	movf	I,W
	banksel	SysTemp1
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movlw	0
	subwf	SysArrayTemp1,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF14
	banksel	TENS
	incf	TENS,F
	goto	SysIfEnd1
ENDIF14		
	movlw	37
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	I
	movf	I,W
	banksel	SysTemp1
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movlw	5
	movwf	SysIFTemp
	movf	SysArrayTemp1,W
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF15
	banksel	PR2
	incf	PR2,F
ENDIF15		
SysIfEnd1		
	goto	SysSelectEnd1
ENDIF1		
	movlw	12
	subwf	I,W
	btfss	STATUS, C
	goto	ENDIF2
	movlw	20
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	I
	movf	I,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF2		
	goto	SysCase1_1Next
SysCase1_1		
	banksel	MIDDLES
	incf	MIDDLES,F
	goto	SysSelectEnd1
SysCase1_1Next		
	movlw	29
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	I
	movf	I,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	ENDIF3
	goto	SysForExit1
	goto	SysIfEnd2
ENDIF3		
	movf	I,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSDIVSUB
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF4
	banksel	TENS
	incf	TENS,F
	goto	SysIfEnd2
ENDIF4		
	incf	BIGS,F
SysIfEnd2		
SysSelectEnd1		
	banksel	FILLS
	incf	FILLS,F
	movlw	37
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	I
	movf	I,W
	banksel	SysTemp1
	addwf	SysTemp1,W
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	banksel	I
	movf	I,W
	banksel	SysTemp1
	movwf	SysTemp1
	clrf	SysTemp1_H
	banksel	STATUS
	bcf	STATUS,C
	banksel	SysTemp1
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	banksel	STATUS
	bcf	STATUS,C
	banksel	SysTemp1
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	banksel	STATUS
	bcf	STATUS,C
	banksel	SysTemp1
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	movwf	SysTemp2_H
	banksel	STATUS
	bcf	STATUS,C
	banksel	SysTemp2_H
	rrf	SysTemp2_H,F
	rrf	SysTemp2,F
	banksel	STATUS
	bcf	STATUS, C
	banksel	SysTemp2
	movf	SysTemp2,W
	addwf	TOTAL,W
	movwf	SysTemp3
	clrf	SysTemp3_H
	btfsc	STATUS,C
	incf	SysTemp3_H,F
	movf	TOTAL_H,W
	addwf	SysTemp3_H,F
	movf	SysTemp2_H,W
	addwf	SysTemp3_H,F
	banksel	STATUS
	bcf	STATUS, C
	banksel	SysArrayTemp1
	movf	SysArrayTemp1,W
	addwf	SysTemp3,W
	movwf	SysTemp4
	clrf	SysTemp4_H
	btfsc	STATUS,C
	incf	SysTemp4_H,F
	movf	SysTemp3_H,W
	addwf	SysTemp4_H,F
	movf	SysTemp4,W
	movwf	TOTAL
	movf	SysTemp4_H,W
	movwf	TOTAL_H
	movlw	40
	banksel	I
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
SysForExit1		
	movlw	1
	subwf	I,W
	banksel	STOPPEDAT
	movwf	STOPPEDAT
	banksel	KINDS
	clrf	KINDS
SysDoLoop_S1		
	banksel	TRISB
	movf	TRISB,W
	movwf	SYSSELECT2
	movlw	0X0F
	subwf	SYSSELECT2,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF6
	movlw	100
	addwf	KINDS,F
	movlw	0X1F
	banksel	TRISB
	movwf	TRISB
	goto	SysSelectEnd2
ENDIF6		
	movlw	0X1F
	banksel	SYSSELECT2
	subwf	SYSSELECT2,W
	banksel	STATUS
	btfss	STATUS, Z
	goto	ENDIF7
	movlw	10
	addwf	KINDS,F
	movlw	0X0F
	banksel	TRISB
	movwf	TRISB
	movlw	40
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	addwf	PR2,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	PR2
	goto	SysDoExit1
ENDIF7		
SysSelectEnd2		
	movlw	38
	banksel	FSR
	movwf	FSR
	bcf	STATUS, IRP
	movf	INDF,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	banksel	KINDS
	addwf	KINDS,W
	banksel	SysTemp1
	movwf	SysTemp1
	movlw	2
	addwf	SysTemp1,W
	banksel	KINDS
	movwf	KINDS
	goto	SysDoLoop_S1
SysDoExit1		
	movlw	100
	banksel	KINDS
	addwf	KINDS,F
	banksel	PICKED
	clrf	PICKED
	movlw	1
	movwf	WORDSTEP_H
	movlw	44
	movwf	WORDSTEP
	movlw	0
	banksel	J
	movwf	J
SysForLoop2		
	incf	J,F
	banksel	WORDSTEP
	movf	WORDSTEP,W
	movwf	SysTemp1
	movf	WORDSTEP_H,W
	movwf	SysTemp1_H
	banksel	STATUS
	bcf	STATUS,C
	banksel	SysTemp1_H
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	banksel	STATUS
	bcf	STATUS,C
	banksel	SysTemp1_H
	rrf	SysTemp1_H,F
	rrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	movlw	75
	movwf	SYSCALCTEMPB
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	banksel	J
	movf	J,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSCOMPEQUAL16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	SysTemp4
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	SysTemp4_H
	movf	SysTemp4,W
	iorwf	SysTemp4_H,W
	movwf	SysIFTemp
	banksel	STATUS
	btfsc	STATUS, Z
	goto	ENDIF8
	movf	J,W
	banksel	PICKED
	movwf	PICKED
	goto	SysIfEnd3
ENDIF8		
	movlw	4
	subwf	J,W
	btfss	STATUS, Z
	goto	ENDIF9
	banksel	WORDSTEP
	movf	WORDSTEP,W
	movwf	SHIFTED
	movf	WORDSTEP_H,W
	movwf	SHIFTED_H
	banksel	STATUS
	bcf	STATUS,C
	banksel	SHIFTED
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	banksel	STATUS
	bcf	STATUS,C
	banksel	SHIFTED
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	banksel	STATUS
	bcf	STATUS,C
	banksel	SHIFTED
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	banksel	STATUS
	bcf	STATUS,C
	banksel	SHIFTED
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	goto	SysForExit2
ENDIF9		
SysIfEnd3		
	movlw	5
	banksel	J
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
SysForExit2		
	banksel	SHIFTED
	movf	SHIFTED,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	movf	SHIFTED_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSDIVSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	REMAIN
	clrf	LETTERS
	movlw	0
	banksel	J
	movwf	J
SysForLoop3		
	incf	J,F
	movf	J,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSMULTSUB
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movlw	65
	movwf	SysTemp2
	movf	SysTemp1,W
	addwf	SysTemp2,W
	banksel	CH
	movwf	CH
	movlw	65
	subwf	CH,W
	btfss	STATUS, C
	goto	ENDIF11
	movlw	70
	banksel	SysIFTemp
	movwf	SysIFTemp
	banksel	CH
	movf	CH,W
	banksel	SysIFTemp
	subwf	SysIFTemp,W
	banksel	STATUS
	btfsc	STATUS, C
	goto	SysCase3_1
ENDIF11		
	goto	SysCase3_1Next
SysCase3_1		
	banksel	LETTERS
	incf	LETTERS,F
	goto	SysSelectEnd3
SysCase3_1Next		
	movlw	77
	subwf	CH,W
	btfsc	STATUS, Z
	goto	SysForExit3
SysSelectEnd3		
	movlw	6
	banksel	J
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop3
SysForExit3		
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
SYSCOMPEQUAL		
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL16		
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSDIVSUB		
	banksel	SYSCALCTEMPX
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
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSDIVSUB16		
	banksel	SYSCALCTEMPX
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
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSDIV16FITS
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
	banksel	STATUS
	btfss	STATUS,0
	goto	SYSDIV16COUNT
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
	banksel	STATUS
	bsf	STATUS,0
SYSDIV16COUNT		
	banksel	SysDivLoop
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSMULTSUB		
	banksel	SYSCALCTEMPX
	clrf	SYSCALCTEMPX
	movf	SYSCALCTEMPA,0
	btfsc	SYSCALCTEMPB,7
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	bcf	STATUS,0
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,6
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	bcf	STATUS,0
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,5
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	bcf	STATUS,0
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,4
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	bcf	STATUS,0
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,3
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	bcf	STATUS,0
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,2
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	bcf	STATUS,0
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,1
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	bcf	STATUS,0
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	btfsc	SYSCALCTEMPB,0
	addwf	SYSCALCTEMPX,1
	banksel	STATUS
	return	
		
;********************************************************************************

 END
