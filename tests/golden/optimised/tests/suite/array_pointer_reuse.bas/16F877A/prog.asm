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
AFTERCALL	equ	32
BAD	equ	33
H	equ	34
I	equ	35
K	equ	36
OWN	equ	37
STEPPED	equ	38
SWAPS	equ	39
SysArrayTemp1	equ	40
SysArrayTemp2	equ	41
SysArrayTemp3	equ	42
SysArrayTemp4	equ	43
SysArrayTemp5	equ	44
SysCalcTempA	equ	45
SysCalcTempB	equ	46
SysCalcTempX	equ	47
SysTemp1	equ	48
SysTemp2	equ	49
SysTemp4	equ	51
UPDOWN	equ	52
X	equ	53
Y	equ	54
Z?	equ	55

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise
	movlw	7
	bsf	STATUS,RP0
	movwf	CMCON
	movlw	6
	movwf	ADCON1
	bcf	STATUS,RP0

;********************************************************************************

;Start of the main program
;prog.bas:20: FOR I = 0 TO 9
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:21: A(I) = I * 10 + 1
	movf	I,W
	addlw	229
	movwf	FSR
	movf	I,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
;SYSMULTSUBLOOP stands here, in place of its only call:
;math.h:218: SUB SysMultSubLoop
SYSMULTSUBLOOP		
	clrf	SysCalcTempX
SYSMULTLOOPSTEP		
	movf	SysCalcTempA,0
	bcf	STATUS,0
	rrf	SysCalcTempB,1
	btfsc	STATUS,0
	addwf	SysCalcTempX,1
	addwf	SysCalcTempA,1
	movf	SysCalcTempB,1
	btfss	STATUS,2
	goto	SYSMULTLOOPSTEP
;prog.bas:21: A(I) = I * 10 + 1
	movf	SysCalcTempX,W
	addlw	1
	movwf	INDF
;prog.bas:22: NEXT
	movlw	9
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop1
;prog.bas:23: I = 3
	movlw	3
	movwf	I
;prog.bas:24: X = A(I)
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	X
;prog.bas:25: IF X = 31 THEN I = I + 1
	movlw	31
	subwf	X,W
	btfsc	STATUS, Z
	incf	I,F
;prog.bas:26: STEPPED = A(I) - X + A(I) - 8
	movf	I,W
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	X,W
	subwf	SysArrayTemp1,W
	addwf	INDF,W
	movwf	SysTemp2
	movlw	8
	subwf	SysTemp2,W
	movwf	STEPPED
;prog.bas:28: STEPPED = STEPPED - 2
	movlw	2
	subwf	STEPPED,F
;prog.bas:29: I = 2
	movwf	I
;prog.bas:30: Y = A(I)
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	Y
;prog.bas:35: FSR = 0
	clrf	FSR
;prog.bas:37: OWN = A(I) + 2 - Y + 21
	movf	I,W
	addlw	229
	movwf	FSR
	movlw	2
	addwf	INDF,W
	movwf	SysTemp1
	movf	Y,W
	subwf	SysTemp1,W
	addlw	21
	movwf	OWN
;prog.bas:38: Z = A(I + 1)
	incf	FSR,F
	movf	INDF,W
	movwf	Z?
;prog.bas:39: FILLB
;FILLB stands here, in place of its only call:
;prog.bas:15: SUB FILLB
FILLB		
;prog.bas:16: FOR K = 0 TO 3
	movlw	255
	movwf	K
SysForLoop3		
	incf	K,F
;prog.bas:17: B(K) = K + 100
	movf	K,W
	addlw	224
	movwf	FSR
	movlw	100
	addwf	K,W
	movwf	INDF
;prog.bas:18: NEXT
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
;prog.bas:40: AFTERCALL = A(I + 1) - Z + B(3) - 100 + 9
	movf	I,W
	addlw	230
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	227
	movwf	FSR
	movf	Z?,W
	subwf	SysArrayTemp1,W
	addwf	INDF,W
	movwf	SysTemp2
	movlw	100
	subwf	SysTemp2,W
	addlw	9
	movwf	AFTERCALL
;prog.bas:41: SWAPS = 0
	clrf	SWAPS
;prog.bas:42: FOR I = 0 TO 8
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:43: IF A(I) < A(I + 1) THEN
	movf	I,W
	addlw	229
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	incf	FSR,F
	movf	INDF,W
	subwf	SysArrayTemp1,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:44: H = A(I)
	decf	FSR,F
	movf	INDF,W
	movwf	H
;prog.bas:45: A(I) = A(I + 1)
	incf	FSR,F
	movf	INDF,W
	decf	FSR,F
	movwf	INDF
;prog.bas:46: A(I + 1) = H
	incf	FSR,F
	movf	H,W
	movwf	INDF
;prog.bas:47: IF I < 3 THEN SWAPS = SWAPS + 1
	movlw	3
	subwf	I,W
	btfss	STATUS, C
	incf	SWAPS,F
;prog.bas:48: END IF
ENDIF3		
;prog.bas:49: NEXT
	movlw	8
	subwf	I,W
	btfss	STATUS, C
	goto	SysForLoop2
;prog.bas:52: UPDOWN = A(9) + A(8) + A(7) - A(6) + A(5) - A(4)
	movlw	238
	movwf	FSR
	movf	INDF,W
	movwf	SysArrayTemp1
	decf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp2
	decf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp3
	decf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp4
	decf	FSR,F
	movf	INDF,W
	movwf	SysArrayTemp5
	decf	FSR,F
	movf	SysArrayTemp2,W
	addwf	SysArrayTemp1,W
	addwf	SysArrayTemp3,W
	movwf	SysTemp2
	movf	SysArrayTemp4,W
	subwf	SysTemp2,W
	addwf	SysArrayTemp5,W
	movwf	SysTemp4
	movf	INDF,W
	subwf	SysTemp4,W
	movwf	UPDOWN
;prog.bas:53: BAD = 0
	clrf	BAD
;prog.bas:54: IF A(9) <> 1 THEN BAD = BAD + 1
	movlw	238
	movwf	FSR
	decf	INDF,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:55: IF A(0) <> 11 THEN BAD = BAD + 1
	movlw	229
	movwf	FSR
	movlw	11
	subwf	INDF,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:56: A(5) = A(5) + 1
	movlw	234
	movwf	FSR
	movf	INDF,W
	addlw	1
	movwf	INDF
;prog.bas:57: A(5) = A(5) + 1
	movf	INDF,W
	addlw	1
	movwf	INDF
;prog.bas:58: IF A(5) <> 63 THEN BAD = BAD + 1
	movlw	63
	subwf	INDF,W
	btfss	STATUS, Z
	incf	BAD,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
		

 END
