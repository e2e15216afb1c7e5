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
SysTemp1	equ	45
SysTemp1_H	equ	46
TOPS	equ	47
TOPS_H	equ	48
WIDE	equ	49
WIDE_H	equ	50
WV	equ	51
WV_H	equ	52

;********************************************************************************

;Reset vector: no interrupt is ever enabled, the initialisation starts here
	ORG	0

;********************************************************************************

;Various initialisation routines, automatically called by KESTREL
SystemInitialise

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
	decf	K,W
	btfss	STATUS, Z
	goto	ENDIF1
	movf	K,W
	addwf	ONES,W
	movwf	SysTemp1
	movf	ONES_H,W
	btfsc	STATUS,C
	incf	ONES_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	ONES
	movf	SysTemp1_H,W
	movwf	ONES_H
ENDIF1		
;prog.bas:28: IF K <> 1 THEN NOTONES = NOTONES + K
	decf	K,W
	btfsc	STATUS, Z
	goto	ENDIF2
	movf	K,W
	addwf	NOTONES,W
	movwf	SysTemp1
	movf	NOTONES_H,W
	btfsc	STATUS,C
	incf	NOTONES_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	NOTONES
	movf	SysTemp1_H,W
	movwf	NOTONES_H
ENDIF2		
;prog.bas:29: IF K = 255 THEN TOPS = TOPS + K
	incf	K,W
	btfss	STATUS, Z
	goto	ENDIF3
	movf	K,W
	addwf	TOPS,W
	movwf	SysTemp1
	movf	TOPS_H,W
	btfsc	STATUS,C
	incf	TOPS_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	TOPS
	movf	SysTemp1_H,W
	movwf	TOPS_H
ENDIF3		
;prog.bas:30: IF 1 = K OR 255 = K THEN MIRRORED = MIRRORED + K
	decf	K,W
	btfsc	STATUS, Z
	goto	SysCondENDIF4_1
	incf	K,W
	btfss	STATUS, Z
	goto	ENDIF4
SysCondENDIF4_1		
	movf	K,W
	addwf	MIRRORED,W
	movwf	SysTemp1
	movf	MIRRORED_H,W
	btfsc	STATUS,C
	incf	MIRRORED_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	MIRRORED
	movf	SysTemp1_H,W
	movwf	MIRRORED_H
ENDIF4		
;prog.bas:31: IF K = 0 THEN
	movf	K,W
	btfss	STATUS, Z
	goto	ENDIF5
;prog.bas:32: CHAIN = CHAIN + 1000
	movlw	232
	addwf	CHAIN,W
	movwf	SysTemp1
	movf	CHAIN_H,W
	btfsc	STATUS,C
	incf	CHAIN_H,W
	addlw	3
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:33: ELSE IF K = 1 THEN
	goto	SysIfEnd1
ENDIF5		
	decf	K,W
	btfss	STATUS, Z
	goto	ENDIF6
;prog.bas:34: CHAIN = CHAIN + 1
	incf	CHAIN,F
	btfsc	STATUS,Z
	incf	CHAIN_H,F
;prog.bas:35: ELSE IF K = 255 THEN
	goto	SysIfEnd1
ENDIF6		
	incf	K,W
	btfss	STATUS, Z
	goto	ENDIF7
;prog.bas:36: CHAIN = CHAIN + 510
	movlw	254
	addwf	CHAIN,W
	movwf	SysTemp1
	movf	CHAIN_H,W
	btfsc	STATUS,C
	incf	CHAIN_H,W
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
	decf	K,W
	btfss	STATUS, Z
	goto	ENDIF8
;prog.bas:40: CHAIN = CHAIN + 5
	movlw	5
	addwf	CHAIN,W
	movwf	SysTemp1
	movf	CHAIN_H,W
	btfsc	STATUS,C
	incf	CHAIN_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:41: CASE 255
	goto	SysSelectEnd1
ENDIF8		
	incf	K,W
	btfss	STATUS, Z
	goto	ENDIF9
;prog.bas:42: CHAIN = CHAIN + 250
	movlw	250
	addwf	CHAIN,W
	movwf	SysTemp1
	movf	CHAIN_H,W
	btfsc	STATUS,C
	incf	CHAIN_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	CHAIN
	movf	SysTemp1_H,W
	movwf	CHAIN_H
;prog.bas:43: END SELECT
ENDIF9		
SysSelectEnd1		
;prog.bas:45: WV = K * 256 + 255
	movf	K,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	movwf	SysTemp1_H
	clrf	SysTemp1
	movlw	255
	addwf	SysTemp1,W
	movwf	WV
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	WV_H
;prog.bas:46: IF WV = 511 THEN WIDE = WIDE + 1
	decf	WV_H,W
	btfss	STATUS, Z
	goto	ENDIF10
	incf	WV,W
	btfss	STATUS, Z
	goto	ENDIF10
	incf	WIDE,F
	btfsc	STATUS,Z
	incf	WIDE_H,F
ENDIF10		
;prog.bas:47: IF WV = 65535 THEN WIDE = WIDE + 2
	incf	WV_H,W
	btfss	STATUS, Z
	goto	ENDIF11
	incf	WV,W
	btfss	STATUS, Z
	goto	ENDIF11
	movlw	2
	addwf	WIDE,W
	movwf	SysTemp1
	movf	WIDE_H,W
	btfsc	STATUS,C
	incf	WIDE_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	WIDE
	movf	SysTemp1_H,W
	movwf	WIDE_H
ENDIF11		
;prog.bas:48: WV = K * 256 + 1
	movf	K,W
	movwf	SysTemp1
	clrf	SysTemp1_H
	movwf	SysTemp1_H
	clrf	SysTemp1
	movlw	1
	addwf	SysTemp1,W
	movwf	WV
	movf	SysTemp1_H,W
	btfsc	STATUS,C
	incf	SysTemp1_H,W
	movwf	WV_H
;prog.bas:49: IF WV = 65281 THEN WIDE = WIDE + 4
	incf	WV_H,W
	btfss	STATUS, Z
	goto	ENDIF12
	decf	WV,W
	btfss	STATUS, Z
	goto	ENDIF12
	movlw	4
	addwf	WIDE,W
	movwf	SysTemp1
	movf	WIDE_H,W
	btfsc	STATUS,C
	incf	WIDE_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	WIDE
	movf	SysTemp1_H,W
	movwf	WIDE_H
ENDIF12		
;prog.bas:50: IF WV <> 257 THEN NOTWIDE = NOTWIDE + K
	decf	WV_H,W
	btfss	STATUS, Z
	goto	SysCondENDIF13_1
	decf	WV,W
	btfsc	STATUS, Z
	goto	ENDIF13
SysCondENDIF13_1		
	movf	K,W
	addwf	NOTWIDE,W
	movwf	SysTemp1
	movf	NOTWIDE_H,W
	btfsc	STATUS,C
	incf	NOTWIDE_H,W
	movwf	SysTemp1_H
	movf	SysTemp1,W
	movwf	NOTWIDE
	movf	SysTemp1_H,W
	movwf	NOTWIDE_H
ENDIF13		
;prog.bas:51: K = K + 1
	incf	K,F
;prog.bas:52: LOOP UNTIL K = 0
	movf	K,W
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
	incf	K,W
	btfss	STATUS, Z
	goto	SysDoLoop_S2
SysDoLoop_E2		
;prog.bas:60: K = 9
	movlw	9
	movwf	K
;prog.bas:61: DO WHILE K <> 1
SysDoLoop_S3		
	decf	K,W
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
		

 END
