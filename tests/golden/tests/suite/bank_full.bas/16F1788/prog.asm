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
BA	equ	32
BP	equ	33
BQ	equ	34
BR	equ	35
COUNTED	equ	36
DOUBLED	equ	127
DOUBLED_H	equ	160
ELEMENT	equ	161
HALF	equ	162
HALVED	equ	163
HV	equ	164
I	equ	165
K	equ	166
LESS	equ	167
MORE	equ	168
SAME	equ	169
SB	equ	170
SHOWN	equ	171
SUMMED	equ	172
SUMMED_H	equ	173
SW	equ	174
SW_H	equ	175
SysArrayTemp1	equ	176
SYSCALCTEMPA	equ	177
SYSCALCTEMPA_H	equ	178
SYSCALCTEMPB	equ	179
SYSCALCTEMPB_H	equ	180
SYSCALCTEMPX	equ	181
SYSCALCTEMPX_H	equ	182
SysDivLoop	equ	183
SYSDIVMULTA	equ	184
SYSDIVMULTA_H	equ	185
SYSDIVMULTB	equ	186
SYSDIVMULTB_H	equ	187
SYSDIVMULTX	equ	188
SYSDIVMULTX_H	equ	189
SysIFTemp	equ	190
SysTemp1	equ	191
SysTemp1_H	equ	192
SysTemp2	equ	193
TOTAL	equ	194
TOTAL_H	equ	195
TV	equ	196
TV_H	equ	197
TWICE	equ	198
TWICE_H	equ	199
VP	equ	200
VP_H	equ	201
VQ	equ	202
VQ_H	equ	203
VR	equ	204
VR_H	equ	205
WLESS	equ	206
WSHOWN	equ	207
WSHOWN_H	equ	208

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
	movlw	1
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movlw	37
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	77
	movwf	SysArrayTemp1
	movlw	126
	movwf	FSR0L
	clrf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	3
	movwf	TOTAL_H
	movlw	232
	movwf	TOTAL
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSDIVSUB16
	banksel	SYSCALCTEMPA_H
	movf	SYSCALCTEMPA_H,W
	movwf	VQ_H
	movf	SYSCALCTEMPA,W
	movwf	VQ
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	30
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	VP_H
	movf	SYSCALCTEMPX,W
	movwf	VP
	bcf	STATUS, C
	movlw	234
	addwf	TOTAL,W
	movwf	VR
	clrf	VR_H
	btfsc	STATUS,C
	incf	VR_H,F
	movf	TOTAL_H,W
	addwf	VR_H,F
	movlw	100
	banksel	BA
	movwf	BA
	movf	BA,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSDIVSUB
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,W
	banksel	BQ
	movwf	BQ
	movf	BA,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSMULTSUB
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	banksel	BP
	movwf	BP
	movlw	97
	subwf	BA,W
	movwf	BR
	banksel	LESS
	clrf	LESS
	clrf	MORE
	clrf	SAME
	clrf	WLESS
	banksel	BP
	movf	BP,W
	subwf	BA,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	banksel	LESS
	movwf	LESS
ENDIF1		
	movlw	50
	banksel	BA
	addwf	BA,W
	banksel	SysTemp1
	movwf	SysTemp1
	banksel	BP
	movf	BP,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPMORETHAN
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	1
	movwf	MORE
ENDIF2		
	banksel	BQ
	movf	BQ,W
	banksel	SYSCALCTEMPA
	movwf	SYSCALCTEMPA
	movlw	4
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSMULTSUB
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	SysTemp1,W
	movwf	SYSCALCTEMPA
	banksel	BA
	movf	BA,W
	banksel	SYSCALCTEMPB
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPEQUAL
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	1
	movwf	SAME
ENDIF3		
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	SysTemp1_H
	movf	SYSCALCTEMPX,W
	movwf	SysTemp1
	movf	VR,W
	movwf	SYSCALCTEMPA_H
	movf	VR_H,W
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB_H
	movf	SysTemp1_H,W
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSCOMPLESSTHAN16
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	1
	movwf	WLESS
ENDIF4		
	movf	VR,W
	movwf	TV
	movf	VR_H,W
	movwf	TV_H
	banksel	STATUS
	call	FN_TWICE
	banksel	TWICE
	movf	TWICE,W
	movwf	DOUBLED
	movf	TWICE_H,W
	movwf	DOUBLED_H
	banksel	BA
	movf	BA,W
	banksel	HV
	movwf	HV
	banksel	STATUS
	call	FN_HALF
	banksel	HALF
	movf	HALF,W
	movwf	HALVED
	movlw	8
	movwf	SB
	banksel	STATUS
	call	SHOWBYTE 
	movlw	18
	banksel	SW_H
	movwf	SW_H
	movlw	52
	movwf	SW
	banksel	STATUS
	call	SHOWWORD 
	movlw	126
	movwf	FSR0L
	clrf	FSR0H
	movf	INDF0,W
	banksel	SysArrayTemp1
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	ELEMENT
	clrf	SUMMED_H
	clrf	SUMMED
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
	bcf	STATUS, C
	movf	I,W
	addwf	SUMMED,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	btfsc	STATUS,C
	incf	SysTemp1_H,F
	movf	SUMMED_H,W
	addwf	SysTemp1_H,F
	movf	SysTemp1,W
	movwf	SUMMED
	movf	SysTemp1_H,W
	movwf	SUMMED_H
	movlw	99
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
	banksel	COUNTED
	clrf	COUNTED
	movlw	255
	banksel	K
	movwf	K
SysForLoop2		
	incf	K,F
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSMULTSUB
	banksel	SYSCALCTEMPX
	movf	SYSCALCTEMPX,W
	movwf	SysArrayTemp1
	movlw	179
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	SysArrayTemp1,W
	movwf	INDF0
	movlw	11
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop2
	movlw	255
	movwf	K
SysForLoop3		
	incf	K,F
	movlw	179
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	5
	movwf	SysIFTemp
	movf	SysArrayTemp1,W
	subwf	SysIFTemp,W
	btfsc	STATUS, C
	goto	ENDIF7
	movlw	179
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR0L
	movlw	12
	movwf	FSR0H
	movf	INDF0,W
	movwf	SysArrayTemp1
	movlw	36
	subwf	SysArrayTemp1,W
	btfsc	STATUS, C
	goto	ENDIF9
	banksel	COUNTED
	incf	COUNTED,F
ENDIF9		
ENDIF7		
	movlw	11
	banksel	K
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
FN_HALF		
	banksel	HV
	movf	HV,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	banksel	STATUS
	call	SYSDIVSUB
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,W
	movwf	HALF
	banksel	STATUS
	return	
		
;********************************************************************************
		
FN_TWICE		
	banksel	TV
	movf	TV,W
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	movf	TV_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	banksel	STATUS
	call	SYSMULTSUB16
	banksel	SYSCALCTEMPX_H
	movf	SYSCALCTEMPX_H,W
	movwf	TWICE_H
	movf	SYSCALCTEMPX,W
	movwf	TWICE
	banksel	STATUS
	return	
		
;********************************************************************************
		
SHOWBYTE		
	movlw	1
	banksel	SB
	addwf	SB,W
	movwf	SHOWN
	banksel	STATUS
	return	
		
;********************************************************************************
		
SHOWWORD		
	banksel	SW
	movf	SW,W
	movwf	WSHOWN
	movf	SW_H,W
	movwf	WSHOWN_H
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSCOMPEQUAL		
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
	btfsc	STATUS,2
	movlw	255
	movwf	SYSCALCTEMPX
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSCOMPLESSTHAN16		
	banksel	SYSCALCTEMPB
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
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSCOMPMORETHAN		
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
	btfss	STATUS,0
	movlw	255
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
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSMULTSUB		
	banksel	SYSCALCTEMPX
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
	banksel	STATUS
	return	
		
;********************************************************************************
		
SYSMULTSUB16		
	banksel	SYSCALCTEMPX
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
	banksel	STATUS
	return	
		
;********************************************************************************

 END
