; Word arithmetic: twenty Fibonacci steps in words, with the amount by which each term
; above 1000 passes it summed up.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

FA      equ     0x20            ; each word low byte first
FA_H    equ     0x21
FB      equ     0x22
FB_H    equ     0x23
NEXTTERM equ    0x24
NEXTTERM_H equ  0x25
EXCESS  equ     0x26
EXCESS_H equ    0x27
STEPS   equ     0x28

        org     0
        clrf    FA
        clrf    FA_H
        movlw   1
        movwf   FB
        clrf    FB_H
        clrf    EXCESS
        clrf    EXCESS_H
        movlw   20
        movwf   STEPS
step    movf    FA, W           ; NEXTTERM = FA + FB
        addwf   FB, W
        movwf   NEXTTERM
        movf    FA_H, W
        btfsc   STATUS, C
        addlw   1
        addwf   FB_H, W
        movwf   NEXTTERM_H
        movf    FB, W           ; FA = FB
        movwf   FA
        movf    FB_H, W
        movwf   FA_H
        movf    NEXTTERM, W     ; FB = NEXTTERM
        movwf   FB
        movf    NEXTTERM_H, W
        movwf   FB_H
        movlw   low 1001        ; FB > 1000: FB - 1001 does not borrow
        subwf   FB, W
        movlw   high 1001
        btfss   STATUS, C
        movlw   high 1001 + 1
        subwf   FB_H, W
        btfss   STATUS, C
        goto    next
        movf    FB, W           ; EXCESS = EXCESS + FB - 1000
        addwf   EXCESS, F
        btfsc   STATUS, C
        incf    EXCESS_H, F
        movf    FB_H, W
        addwf   EXCESS_H, F
        movlw   low 1000
        subwf   EXCESS, F
        btfss   STATUS, C
        decf    EXCESS_H, F
        movlw   high 1000
        subwf   EXCESS_H, F
next    decfsz  STEPS, F
        goto    step
BASPROGRAMEND
        sleep
        goto    $

        end
