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
SYSCALCTEMPA	equ	168
SYSCALCTEMPA_H	equ	169
SYSCALCTEMPB	equ	170
SYSCALCTEMPB_H	equ	171
SYSCALCTEMPX	equ	172
SYSCALCTEMPX_H	equ	173
SysDivLoop	equ	174
SysIFTemp	equ	175
SYSSELECT2	equ	176
SysTemp1	equ	177
SysTemp1_H	equ	178
SysTemp2	equ	179
SysTemp2_H	equ	180
SysTemp3	equ	181
SysTemp3_H	equ	182
SysTemp4	equ	183
SysTemp4_H	equ	184
TENS	equ	185
TOTAL	equ	186
TOTAL_H	equ	187
WORDSTEP	equ	188
WORDSTEP_H	equ	189

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

;********************************************************************************

;Start of the main program
;prog.bas:25: SMALLS = 0: MIDDLES = 0: BIGS = 0: TENS = 0: FILLS = 0
	bsf	STATUS,RP0
	clrf	SMALLS
	clrf	MIDDLES
	bcf	STATUS,RP0
	clrf	BIGS
	bsf	STATUS,RP0
	clrf	TENS
	bcf	STATUS,RP0
	clrf	FILLS
;prog.bas:26: TOTAL = 0
	bsf	STATUS,RP0
	clrf	TOTAL_H
	clrf	TOTAL
;prog.bas:27: TRISB = 0x0F
	movlw	0X0F
	movwf	TRISB
;prog.bas:28: PR2 = 0
	clrf	PR2
;prog.bas:29: FOR I = 0 TO 40
	movlw	255
	bcf	STATUS,RP0
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:30: FILL(I) = I MOD 7
	movf	I,W
	addlw	37
	movwf	FSR
	movf	I,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	bcf	STATUS,RP0
	call	SYSDIVSUB
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX,W
	bcf	STATUS,RP0
	movwf	INDF
;prog.bas:32: CASE IS < 12
	movlw	12
	subwf	I,W
	btfsc	STATUS, C
	goto	ENDIF1
;prog.bas:33: SMALLS = SMALLS + 1
	bsf	STATUS,RP0
	incf	SMALLS,F
;prog.bas:34: IF FILL(I) = 0 THEN
	bcf	STATUS,RP0
	movf	I,W
	addlw	37
	movwf	FSR
	movf	INDF,W
	btfss	STATUS, Z
	goto	ENDIF14
;prog.bas:35: TENS = TENS + 1
	bsf	STATUS,RP0
	incf	TENS,F
;prog.bas:36: ELSE IF FILL(I) > 5 THEN
	goto	SysSelectEnd1
ENDIF14		
	movf	I,W
	addlw	37
	movwf	FSR
	movf	INDF,W
	sublw	5
	btfsc	STATUS, C
	goto	SysSelectEnd1
;prog.bas:37: PR2 = PR2 + 1
	bsf	STATUS,RP0
	incf	PR2,F
;prog.bas:38: END IF
ENDIF15		
SysIfEnd1		
;prog.bas:39: CASE 12 TO 20
	goto	SysSelectEnd1
ENDIF1		
	movlw	12
	subwf	I,W
	btfss	STATUS, C
	goto	SysCase1_1Next
	movf	I,W
	sublw	20
	btfsc	STATUS, C
	goto	SysCase1_1
ENDIF2		
	goto	SysCase1_1Next
SysCase1_1		
;prog.bas:40: MIDDLES = MIDDLES + 1
	bsf	STATUS,RP0
	incf	MIDDLES,F
;prog.bas:41: CASE ELSE
	goto	SysSelectEnd1
SysCase1_1Next		
;prog.bas:42: IF I > 29 THEN
	movf	I,W
	sublw	29
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:43: EXIT FOR
	goto	SysForExit1
;prog.bas:44: ELSEIF I MOD 10 = 0 THEN
	goto	SysIfEnd2
ENDIF3		
	movf	I,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPA
	movlw	10
	movwf	SYSCALCTEMPB
	bcf	STATUS,RP0
	call	SYSDIVSUB
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX,W
	movwf	SYSCALCTEMPA
	clrf	SYSCALCTEMPB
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
;prog.bas:44: ELSEIF I MOD 10 = 0 THEN
	movf	SYSCALCTEMPX,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF4
;prog.bas:45: TENS = TENS + 1
	bsf	STATUS,RP0
	incf	TENS,F
;prog.bas:46: ELSE
	goto	SysIfEnd2
ENDIF4		
;prog.bas:47: BIGS = BIGS + 1
	incf	BIGS,F
;prog.bas:48: END IF
SysIfEnd2		
;prog.bas:49: END SELECT
SysSelectEnd1		
;prog.bas:50: FILLS = FILLS + 1
	banksel	FILLS
	incf	FILLS,F
;prog.bas:51: TOTAL = TOTAL + (I << 3) >> 1 + FILL(I)
	movf	I,W
	addlw	37
	movwf	FSR
	movf	I,W
	bsf	STATUS,RP0
	movwf	SysTemp1
	clrf	SysTemp1_H
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	rlf	SysTemp1,F
	rlf	SysTemp1_H,F
	movlw	248
	andwf	SysTemp1,F
	movf	SysTemp1,W
	movwf	SysTemp2
	movf	SysTemp1_H,W
	movwf	SysTemp2_H
	bcf	STATUS,C
	rrf	SysTemp2_H,F
	rrf	SysTemp2,F
	movf	SysTemp2,W
	addwf	TOTAL,W
	movwf	SysTemp3
	movf	SysTemp2_H,W
	btfsc	STATUS,C
	incf	SysTemp2_H,W
	addwf	TOTAL_H,W
	movwf	SysTemp3_H
	movf	INDF,W
	addwf	SysTemp3,W
	movwf	SysTemp4
	movf	SysTemp3_H,W
	btfsc	STATUS,C
	incf	SysTemp3_H,W
	movwf	SysTemp4_H
	movf	SysTemp4,W
	movwf	TOTAL
	movf	SysTemp4_H,W
	movwf	TOTAL_H
;prog.bas:52: NEXT
	movlw	40
	bcf	STATUS,RP0
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
SysForExit1		
;prog.bas:53: STOPPEDAT = I - 1
	movlw	1
	subwf	I,W
	bsf	STATUS,RP0
	movwf	STOPPEDAT
;prog.bas:55: KINDS = 0
	bcf	STATUS,RP0
	clrf	KINDS
;prog.bas:56: DO
SysDoLoop_S1		
;prog.bas:57: SELECT CASE TRISB
	bsf	STATUS,RP0
	movf	TRISB,W
	movwf	SYSSELECT2
;prog.bas:58: CASE 0x0F
	movlw	15
	subwf	SYSSELECT2,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:59: KINDS = KINDS + 100
	movlw	100
	addwf	KINDS,F
;prog.bas:60: TRISB = 0x1F
	movlw	0X1F
	bsf	STATUS,RP0
	movwf	TRISB
;prog.bas:61: CASE 0x1F
	goto	SysSelectEnd2
ENDIF6		
	movlw	31
	bsf	STATUS,RP0
	subwf	SYSSELECT2,W
	bcf	STATUS,RP0
	btfss	STATUS, Z
	goto	ENDIF7
;prog.bas:62: KINDS = KINDS + 10
	movlw	10
	addwf	KINDS,F
;prog.bas:63: TRISB = 0x0F
	movlw	0X0F
	bsf	STATUS,RP0
	movwf	TRISB
;prog.bas:64: PR2 = PR2 + FILL(3) + 1
	movlw	40
	bcf	STATUS,RP0
	movwf	FSR
	movf	INDF,W
	bsf	STATUS,RP0
	addwf	PR2,W
	addlw	1
	movwf	PR2
;prog.bas:65: EXIT DO
	goto	SysDoExit1
;prog.bas:66: END SELECT
ENDIF7		
SysSelectEnd2		
;prog.bas:67: KINDS = KINDS + FILL(1) + 2
	bcf	STATUS,RP0
	movf	38,W
	addwf	KINDS,W
	bsf	STATUS,RP0
	movwf	SysTemp1
	movlw	2
	addwf	SysTemp1,W
	bcf	STATUS,RP0
	movwf	KINDS
;prog.bas:68: LOOP
	goto	SysDoLoop_S1
SysDoExit1		
;prog.bas:69: KINDS = KINDS + 100
	movlw	100
	bcf	STATUS,RP0
	addwf	KINDS,F
;prog.bas:70: PICKED = 0
	bsf	STATUS,RP0
	clrf	PICKED
;prog.bas:71: WORDSTEP = 300
	movlw	1
	movwf	WORDSTEP_H
	movlw	44
	movwf	WORDSTEP
;prog.bas:72: FOR J = 1 TO 5
	bcf	STATUS,RP0
	clrf	J
SysForLoop2		
	incf	J,F
;prog.bas:73: IF WORDSTEP >> 2 = 75 AND J = 2 THEN
	bsf	STATUS,RP0
	movf	WORDSTEP,W
	movwf	SYSCALCTEMPA
	movf	WORDSTEP_H,W
	movwf	SYSCALCTEMPA_H
	bcf	STATUS,C
	rrf	SYSCALCTEMPA_H,F
	rrf	SYSCALCTEMPA,F
	bcf	STATUS,C
	rrf	SYSCALCTEMPA_H,F
	rrf	SYSCALCTEMPA,F
	movlw	75
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSCOMPEQUAL16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX,W
	movwf	SysTemp2
	bcf	STATUS,RP0
	movf	J,W
	bsf	STATUS,RP0
	movwf	SYSCALCTEMPA
	movlw	2
	movwf	SYSCALCTEMPB
	clrf	SYSCALCTEMPA_H
	clrf	SYSCALCTEMPB_H
	bcf	STATUS,RP0
	call	SYSCOMPEQUAL16
	bsf	STATUS,RP0
	movf	SYSCALCTEMPX,W
	movwf	SysTemp3
	movf	SysTemp2,W
	andwf	SysTemp3,W
	movwf	SysTemp4
	movf	SysTemp2,W
	andwf	SysTemp3,W
	iorwf	SysTemp4,W
	movwf	SysIFTemp
	bcf	STATUS,RP0
	btfsc	STATUS, Z
	goto	ENDIF8
;prog.bas:74: PICKED = J
	movf	J,W
	bsf	STATUS,RP0
	movwf	PICKED
;prog.bas:75: ELSE IF J = 4 THEN
	goto	SysIfEnd3
ENDIF8		
	movlw	4
	subwf	J,W
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:76: SHIFTED = WORDSTEP << 4
	bsf	STATUS,RP0
	movf	WORDSTEP,W
	movwf	SHIFTED
	movf	WORDSTEP_H,W
	movwf	SHIFTED_H
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	rlf	SHIFTED,F
	rlf	SHIFTED_H,F
	movlw	240
	andwf	SHIFTED,F
;prog.bas:77: EXIT FOR
	goto	SysForExit2
;prog.bas:78: END IF
ENDIF9		
SysIfEnd3		
;prog.bas:79: NEXT
	movlw	5
	bcf	STATUS,RP0
	subwf	J,W
	btfss	STATUS, C
	goto	SysForLoop2
SysForExit2		
;prog.bas:80: REMAIN = SHIFTED MOD 7
	bsf	STATUS,RP0
	movf	SHIFTED,W
	movwf	SYSCALCTEMPA
	movlw	7
	movwf	SYSCALCTEMPB
	movf	SHIFTED_H,W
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
;prog.bas:80: REMAIN = SHIFTED MOD 7
	movf	SYSCALCTEMPX,W
	movwf	REMAIN
;prog.bas:81: LETTERS = 0
	clrf	LETTERS
;prog.bas:82: FOR J = 1 TO 6
	bcf	STATUS,RP0
	clrf	J
SysForLoop3		
	incf	J,F
;prog.bas:83: CH = "A" + J * 2
	movf	J,W
	bsf	STATUS,RP0
	movwf	SysTemp1
	bcf	STATUS,C
	rlf	SysTemp1,F
	movlw	65
	addwf	SysTemp1,W
	bcf	STATUS,RP0
	movwf	CH
;prog.bas:85: CASE "A" TO "F"
	movlw	65
	subwf	CH,W
	btfss	STATUS, C
	goto	SysCase3_1Next
	movf	CH,W
	sublw	70
	btfsc	STATUS, C
	goto	SysCase3_1
ENDIF11		
	goto	SysCase3_1Next
SysCase3_1		
;prog.bas:86: LETTERS = LETTERS + 1
	bsf	STATUS,RP0
	incf	LETTERS,F
;prog.bas:87: CASE "M"
	goto	SysSelectEnd3
SysCase3_1Next		
	movlw	77
	subwf	CH,W
	btfsc	STATUS, Z
	goto	SysForExit3
;prog.bas:89: END SELECT
SysSelectEnd3		
;prog.bas:90: NEXT
	movlw	6
	bcf	STATUS,RP0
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
		
		
;compare.h:78: SUB SysCompEqual16
SYSCOMPEQUAL16		
;compare.h:80: movf SysCalcTempA,0
	banksel	SYSCALCTEMPA
	movf	SYSCALCTEMPA,0
	xorwf	SYSCALCTEMPB,0
	movwf	SYSCALCTEMPX
	movf	SYSCALCTEMPA_H,0
	xorwf	SYSCALCTEMPB_H,0
	iorwf	SYSCALCTEMPX,0
	movlw	0
;compare.h:87: btfsc STATUS,2
	banksel	STATUS
	btfsc	STATUS,2
	movlw	255
;compare.h:89: movwf SysCalcTempX
	banksel	SYSCALCTEMPX
	movwf	SYSCALCTEMPX
;compare.h:78: SUB SysCompEqual16
	banksel	STATUS
	return	
		
;********************************************************************************
		
;math.h:77: SUB SysDivSub
SYSDIVSUB		
;math.h:83: clrf SysCalcTempX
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
;math.h:77: SUB SysDivSub
	banksel	STATUS
	return	
		
;********************************************************************************
		

 END
