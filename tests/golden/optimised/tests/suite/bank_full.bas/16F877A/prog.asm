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
SYSCALCTEMPA	equ	176
SYSCALCTEMPA_H	equ	177
SYSCALCTEMPB	equ	178
SYSCALCTEMPB_H	equ	179
SYSCALCTEMPX	equ	180
SYSCALCTEMPX_H	equ	181
SysDivLoop	equ	182
SysIFTemp	equ	183
SysTemp1	equ	184
TOTAL	equ	186
TOTAL_H	equ	187
TV	equ	188
TV_H	equ	189
TWICE	equ	190
TWICE_H	equ	191
VP	equ	192
VP_H	equ	193
VQ	equ	194
VQ_H	equ	195
VR	equ	196
VR_H	equ	197
WLESS	equ	198
WSHOWN	equ	199
WSHOWN_H	equ	200

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:47: BIG(0) = 1
	movlw	37
	movwf	FSR
	movlw	1
	movwf	INDF
;prog.bas:48: BIG(89) = 77
	movlw	126
	movwf	FSR
	movlw	77
	movwf	INDF
;prog.bas:49: TOTAL = 1000
	movlw	3
	bsf	STATUS,RP0
	movwf	TOTAL_H
	movlw	232
	movwf	TOTAL
;prog.bas:50: VQ = TOTAL / 10
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
;SYSDIVSUB16 stands here, in place of its only call:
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
;math.h:111: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSDIV16FITS
;math.h:113: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,0
SYSDIV16FITS		
;math.h:116: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	goto	SYSDIV16COUNT
;math.h:118: movf SysCalcTempB,0
	banksel	SYSCALCTEMPB
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPX,1
	btfss	STATUS,0
	decf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPX_H,1
;math.h:124: bsf STATUS,0
	banksel	STATUS
	bsf	STATUS,0
SYSDIV16COUNT		
;math.h:126: decfsz SysDivLoop,1
	banksel	SysDivLoop
	decfsz	SysDivLoop,1
	goto	SYSDIV16STEP
	rlf	SYSCALCTEMPA,1
	rlf	SYSCALCTEMPA_H,1
;prog.bas:50: VQ = TOTAL / 10
	movf	SYSCALCTEMPA_H,W
	movwf	VQ_H
	movf	SYSCALCTEMPA,W
	movwf	VQ
;prog.bas:51: VP = TOTAL * 30
	movf	TOTAL,W
	movwf	SYSCALCTEMPA
	movlw	30
	movwf	SYSCALCTEMPB
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
;SYSMULTSUB16 stands here, in place of its only call:
;math.h:52: SUB SysMultSub16
SYSMULTSUB16		
	clrf	SYSCALCTEMPX
	clrf	SYSCALCTEMPX_H
	movlw	16
	movwf	SysDivLoop
SYSMULT16STEP		
;math.h:59: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:60: rlf SysCalcTempX,1
	banksel	SYSCALCTEMPX
	rlf	SYSCALCTEMPX,1
	rlf	SYSCALCTEMPX_H,1
	rlf	SYSCALCTEMPB,1
	rlf	SYSCALCTEMPB_H,1
;math.h:64: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	goto	SYSMULT16COUNT
;math.h:66: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	addwf	SYSCALCTEMPX,1
	btfsc	STATUS,0
	incf	SYSCALCTEMPX_H,1
	movf	SYSCALCTEMPA_H,0
	addwf	SYSCALCTEMPX_H,1
SYSMULT16COUNT		
;math.h:73: decfsz SysDivLoop,1
	banksel	SysDivLoop
	decfsz	SysDivLoop,1
	goto	SYSMULT16STEP
;prog.bas:51: VP = TOTAL * 30
	movf	SYSCALCTEMPX_H,W
	movwf	VP_H
	movf	SYSCALCTEMPX,W
	movwf	VP
;prog.bas:52: VR = TOTAL + 234
	movlw	234
	addwf	TOTAL,W
	movwf	VR
	movf	TOTAL_H,W
	btfsc	STATUS,C
	incf	TOTAL_H,W
	movwf	VR_H
;prog.bas:53: BA = 100
	movlw	100
	bcf	STATUS,RP0
	movwf	BA
;prog.bas:54: BQ = BA / 4
	bsf	STATUS,RP0
	movwf	SysTemp1
	bcf	STATUS,C
	rrf	SysTemp1,F
	bcf	STATUS,C
	rrf	SysTemp1,F
	movf	SysTemp1,W
	bcf	STATUS,RP0
	movwf	BQ
;prog.bas:55: BP = BA * 2
	movf	BA,W
	bsf	STATUS,RP0
	movwf	SysTemp1
	bcf	STATUS,C
	rlf	SysTemp1,F
	movf	SysTemp1,W
	bcf	STATUS,RP0
	movwf	BP
;prog.bas:56: BR = BA - 97
	movlw	97
	subwf	BA,W
	movwf	BR
;prog.bas:57: LESS = 0
	bsf	STATUS,RP0
	clrf	LESS
;prog.bas:58: MORE = 0
	clrf	MORE
;prog.bas:59: SAME = 0
	clrf	SAME
;prog.bas:60: WLESS = 0
	clrf	WLESS
;prog.bas:61: IF BA < BP THEN LESS = 1
	bcf	STATUS,RP0
	movf	BP,W
	subwf	BA,W
	btfsc	STATUS, C
	goto	ENDIF1
	movlw	1
	bsf	STATUS,RP0
	movwf	LESS
ENDIF1		
;prog.bas:62: IF BP > BA + 50 THEN MORE = 1
	movlw	50
	bcf	STATUS,RP0
	addwf	BA,W
	bsf	STATUS,RP0
	movwf	SysTemp1
	bcf	STATUS,RP0
	movf	BP,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPA
	movf	SysTemp1,W
	movwf	SYSCALCTEMPB
;SYSCOMPMORETHAN stands here, in place of its only call:
;compare.h:48: SUB SysCompMoreThan
SYSCOMPMORETHAN		
	movf	SYSCALCTEMPA,0
	subwf	SYSCALCTEMPB,0
	movlw	0
;compare.h:53: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	movlw	255
;compare.h:55: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;prog.bas:62: IF BP > BA + 50 THEN MORE = 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF2
	movlw	1
	bsf	STATUS,RP0
	movwf	MORE
ENDIF2		
;prog.bas:63: IF BQ * 4 = BA THEN SAME = 1
	bcf	STATUS,RP0
	movf	BQ,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPA
	bcf	STATUS,C
	rlf	SYSCALCTEMPA,F
	bcf	STATUS,C
	rlf	SYSCALCTEMPA,F
	bcf	STATUS,RP0
	movf	BA,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPB
;SYSCOMPEQUAL stands here, in place of its only call:
;compare.h:18: SUB SysCompEqual
SYSCOMPEQUAL		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
	movlw	0
;compare.h:23: btfsc STATUS,2
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
;compare.h:25: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;prog.bas:63: IF BQ * 4 = BA THEN SAME = 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF3
	movlw	1
	bsf	STATUS,RP0
	movwf	SAME
ENDIF3		
;prog.bas:64: IF VR < TOTAL * 2 THEN WLESS = 1
	bsf	STATUS,RP0
	movf	TOTAL,W
	movwf	SYSCALCTEMPB_H
	movf	TOTAL_H,W
	movwf	SYSCALCTEMPB
	bcf	STATUS,C
	rlf	SYSCALCTEMPB_H,F
	rlf	SYSCALCTEMPB,F
	movf	VR,W
	movwf	SYSCALCTEMPA_H
	movf	VR_H,W
	movwf	SYSCALCTEMPA
;SYSCOMPLESSTHAN16 stands here, in place of its only call:
;compare.h:106: SUB SysCompLessThan16
SYSCOMPLESSTHAN16		
	movf	SYSCALCTEMPB,0
	subwf	SYSCALCTEMPA,0
;compare.h:110: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSCOMPLT16DONE
;compare.h:112: movf SysCalcTempB_H,0
	banksel	SYSCALCTEMPB_H
	movf	SYSCALCTEMPB_H,0
	subwf	SYSCALCTEMPA_H,0
SYSCOMPLT16DONE		
	movlw	0
;compare.h:116: btfss STATUS,0
	banksel	STATUS
	btfss	STATUS,0
	movlw	255
;compare.h:118: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;prog.bas:64: IF VR < TOTAL * 2 THEN WLESS = 1
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF4
	movlw	1
	bsf	STATUS,RP0
	movwf	WLESS
ENDIF4		
;prog.bas:65: DOUBLED = TWICE(VR)
	bsf	STATUS,RP0
	movf	VR,W
	movwf	TV
	movf	VR_H,W
	movwf	TV_H
;FN_TWICE stands here, in place of its only call:
;prog.bas:35: FUNCTION TWICE(TV AS WORD)
FN_TWICE		
;prog.bas:36: TWICE = TV * 2
	movf	TV,W
	movwf	TWICE
	movf	TV_H,W
	movwf	TWICE_H
	bcf	STATUS,C
	rlf	TWICE,F
	rlf	TWICE_H,F
;prog.bas:65: DOUBLED = TWICE(VR)
	movf	TWICE,W
	bcf	STATUS,RP0
	movwf	DOUBLED
	bsf	STATUS,RP0
	movf	TWICE_H,W
	movwf	DOUBLED_H
;prog.bas:66: HALVED = HALF(BA)
	bcf	STATUS,RP0
	movf	BA,W
	bsf	STATUS,RP0
	movwf	HV
;FN_HALF stands here, in place of its only call:
;prog.bas:38: FUNCTION HALF(HV)
FN_HALF		
;prog.bas:39: HALF = HV / 2
	movf	HV,W
	movwf	SysTemp1
	bcf	STATUS,C
	rrf	SysTemp1,F
	movf	SysTemp1,W
	movwf	HALF
;prog.bas:66: HALVED = HALF(BA)
	movwf	HALVED
;prog.bas:67: SHOWBYTE 8
	movlw	8
	movwf	SB
;SHOWBYTE stands here, in place of its only call:
;prog.bas:41: SUB SHOWBYTE(SB)
SHOWBYTE		
;prog.bas:42: SHOWN = SB + 1
	movlw	1
	addwf	SB,W
	movwf	SHOWN
;prog.bas:68: SHOWWORD 0x1234
	movlw	18
	movwf	SW_H
	movlw	52
	movwf	SW
;SHOWWORD stands here, in place of its only call:
;prog.bas:44: SUB SHOWWORD(SW AS WORD)
SHOWWORD		
;prog.bas:45: WSHOWN = SW
	movf	SW,W
	movwf	WSHOWN
	movf	SW_H,W
	movwf	WSHOWN_H
;prog.bas:69: ELEMENT = BIG(89)
	movlw	126
	bcf	STATUS,RP0
	movwf	FSR
	movf	INDF,W
	bsf	STATUS,RP0
	movwf	ELEMENT
;prog.bas:70: SUMMED = 0
	clrf	SUMMED_H
	clrf	SUMMED
;prog.bas:71: FOR I = 0 TO 99
	movlw	255
	movwf	I
SysForLoop1		
	bsf	STATUS,RP0
	incf	I,F
;prog.bas:72: SUMMED = SUMMED + I
	movf	I,W
	addwf	SUMMED,F
	btfsc	STATUS,C
	incf	SUMMED_H,F
;prog.bas:73: NEXT
	movlw	99
	subwf	I,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:74: COUNTED = 0
	clrf	COUNTED
;prog.bas:75: FOR K = 0 TO 11
	movlw	255
	bsf	STATUS,RP0
	movwf	K
SysForLoop2		
	bsf	STATUS,RP0
	incf	K,F
;prog.bas:76: SMALL(K) = K * 3
	movf	K,W
	addlw	227
	bcf	STATUS,RP0
	movwf	FSR
	bsf	STATUS,RP0
	movf	K,W
	movwf	SYSCALCTEMPA
	movlw	3
	movwf	SYSCALCTEMPB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SYSCALCTEMPX
SYSMULTLOOPSTEP		
;math.h:224: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
;math.h:225: bcf STATUS,0
	banksel	STATUS
	bcf	STATUS,0
;math.h:226: rrf SysCalcTempB,1
	banksel	SYSCALCTEMPB
	rrf	SYSCALCTEMPB,1
	btfsc	STATUS,0
	addwf	SYSCALCTEMPX,1
	addwf	SYSCALCTEMPA,1
	movf	SYSCALCTEMPB,1
;math.h:231: btfss STATUS,2
	banksel	STATUS
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:76: SMALL(K) = K * 3
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX,W
	movwf	INDF
;prog.bas:77: NEXT
	movlw	11
	subwf	K,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:78: FOR K = 0 TO 11
	movlw	255
	bsf	STATUS,RP0
	movwf	K
SysForLoop3		
	bsf	STATUS,RP0
	incf	K,F
;prog.bas:79: IF SMALL(K) > 5 THEN
	movf	K,W
	addlw	227
	bcf	STATUS,RP0
	movwf	FSR
	movf	INDF,W
	sublw	5
	btfsc	STATUS, C
	goto	ENDIF7
;prog.bas:80: IF SMALL(K) < 36 THEN COUNTED = COUNTED + 1
	movlw	36
	subwf	INDF,W
	btfss	STATUS, C
	incf	COUNTED,F
;prog.bas:81: END IF
ENDIF7		
;prog.bas:82: NEXT
	movlw	11
	bsf	STATUS,RP0
	subwf	K,W
	bcf	STATUS,RP0
	btfss	STATUS, C
	goto	SysForLoop3
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		
		
		
		
		
		
		
		
		

 END
