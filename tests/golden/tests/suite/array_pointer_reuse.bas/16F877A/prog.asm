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
SysArrayTemp6	equ	45
SysCalcTempA	equ	46
SysCalcTempB	equ	47
SysCalcTempX	equ	48
SysTemp1	equ	49
SysTemp2	equ	50
SysTemp3	equ	51
SysTemp4	equ	52
UPDOWN	equ	53
X	equ	54
Y	equ	55
Z?	equ	56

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
	movlw	6
	movwf	ADCON1
	banksel	TMR0

;********************************************************************************

;Start of the main program
;prog.bas:20: FOR I = 0 TO 9
	movlw	255
	movwf	I
SysForLoop1		
	incf	I,F
;prog.bas:21: A(I) = I * 10 + 1
	movf	I,W
	movwf	SysCalcTempA
	movlw	10
	movwf	SysCalcTempB
	call	SYSMULTSUB
	movf	SysCalcTempX,W
	movwf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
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
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	X
;prog.bas:25: IF X = 31 THEN I = I + 1
	movlw	31
	subwf	X,W
	btfsc	STATUS, Z
	incf	I,F
;prog.bas:26: STEPPED = A(I) - X + A(I) - 8
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	X,W
	subwf	SysArrayTemp1,W
	movwf	SysTemp1
	movf	SysArrayTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	8
	subwf	SysTemp2,W
	movwf	STEPPED
;prog.bas:28: STEPPED = STEPPED - 2
	movlw	2
	subwf	STEPPED,F
;prog.bas:29: I = 2
	movlw	2
	movwf	I
;prog.bas:30: Y = A(I)
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Y
;prog.bas:35: FSR = 0
	clrf	FSR
;prog.bas:37: OWN = A(I) + 2 - Y + 21
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	2
	addwf	SysArrayTemp1,W
	movwf	SysTemp1
	movf	Y,W
	subwf	SysTemp1,W
	movwf	SysTemp2
	movlw	21
	addwf	SysTemp2,W
	movwf	OWN
;prog.bas:38: Z = A(I + 1)
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	Z?
;prog.bas:39: FILLB
	call	FILLB
;prog.bas:40: AFTERCALL = A(I + 1) - Z + B(3) - 100 + 9
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	227
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	Z?,W
	subwf	SysArrayTemp1,W
	movwf	SysTemp1
	movf	SysArrayTemp2,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	100
	subwf	SysTemp2,W
	movwf	SysTemp3
	movlw	9
	addwf	SysTemp3,W
	movwf	AFTERCALL
;prog.bas:41: SWAPS = 0
	clrf	SWAPS
;prog.bas:42: FOR I = 0 TO 8
	movlw	255
	movwf	I
SysForLoop2		
	incf	I,F
;prog.bas:43: IF A(I) < A(I + 1) THEN
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	subwf	SysArrayTemp1,W
	btfsc	STATUS, C
	goto	ENDIF3
;prog.bas:44: H = A(I)
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movf	SysArrayTemp1,W
	movwf	H
;prog.bas:45: A(I) = A(I + 1)
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movf	SysArrayTemp2,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:46: A(I + 1) = H
	movf	H,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	229
	movwf	SysTemp1
	movf	I,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movlw	1
	addwf	SysTemp2,W
	movwf	FSR
	movf	SysArrayTemp1,W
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
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	237
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	236
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp3
	movlw	235
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp4
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp5
	movlw	233
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp6
	movf	SysArrayTemp2,W
	addwf	SysArrayTemp1,W
	movwf	SysTemp1
	movf	SysArrayTemp3,W
	addwf	SysTemp1,W
	movwf	SysTemp2
	movf	SysArrayTemp4,W
	subwf	SysTemp2,W
	movwf	SysTemp3
	movf	SysArrayTemp5,W
	addwf	SysTemp3,W
	movwf	SysTemp4
	movf	SysArrayTemp6,W
	subwf	SysTemp4,W
	movwf	UPDOWN
;prog.bas:53: BAD = 0
	clrf	BAD
;prog.bas:54: IF A(9) <> 1 THEN BAD = BAD + 1
	movlw	238
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	1
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:55: IF A(0) <> 11 THEN BAD = BAD + 1
	movlw	229
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	11
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	incf	BAD,F
;prog.bas:56: A(5) = A(5) + 1
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	1
	addwf	SysArrayTemp2,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:57: A(5) = A(5) + 1
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp2
	movlw	1
	addwf	SysArrayTemp2,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	234
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:58: IF A(5) <> 63 THEN BAD = BAD + 1
	movlw	234
	movwf	FSR
	bsf	STATUS, IRP
	movf	INDF,W
	movwf	SysArrayTemp1
	movlw	63
	subwf	SysArrayTemp1,W
	btfss	STATUS, Z
	incf	BAD,F
BASPROGRAMEND		
	sleep	
	goto	$
		
;********************************************************************************
;Subroutines included in program
;********************************************************************************
		
;prog.bas:15: SUB FILLB
FILLB		
;prog.bas:16: FOR K = 0 TO 3
	movlw	255
	movwf	K
SysForLoop3		
	incf	K,F
;prog.bas:17: B(K) = K + 100
	movlw	100
	addwf	K,W
	movwf	SysArrayTemp1
	bsf	STATUS, IRP
	movlw	224
	movwf	SysTemp1
	movf	K,W
	addwf	SysTemp1,W
	movwf	FSR
	movf	SysArrayTemp1,W
	movwf	INDF
;prog.bas:18: NEXT
	movlw	3
	subwf	K,W
	btfss	STATUS, C
	goto	SysForLoop3
	return	
		
;********************************************************************************
		
;math.h:16: SUB SysMultSub
SYSMULTSUB		
	clrf	SysCalcTempX
	movf	SysCalcTempA,0
	btfsc	SysCalcTempB,7
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,6
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,5
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,4
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,3
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,2
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,1
	addwf	SysCalcTempX,1
	bcf	STATUS,0
	rlf	SysCalcTempX,1
	btfsc	SysCalcTempB,0
	addwf	SysCalcTempX,1
	return	
		
;********************************************************************************

 END
