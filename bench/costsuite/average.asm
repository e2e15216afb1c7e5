; Averaging: eight samples (I * 37 + 11, kept to a byte) summed in a word and divided by 8.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

AVERAGE equ     0x20
TOTAL   equ     0x21            ; and TOTAL_H
TOTAL_H equ     0x22
VALUE   equ     0x23
HIGHCOPY equ    0x24
SAMPLES equ     0x30            ; 8 bytes

        org     0
        movlw   SAMPLES
        movwf   FSR
        movlw   11
        movwf   VALUE
store   movf    VALUE, W
        movwf   INDF
        movlw   37
        addwf   VALUE, F
        incf    FSR, F
        movlw   SAMPLES + 8
        xorwf   FSR, W
        btfss   STATUS, Z
        goto    store

        clrf    TOTAL
        clrf    TOTAL_H
        movlw   SAMPLES
        movwf   FSR
sum     movf    INDF, W
        addwf   TOTAL, F
        btfsc   STATUS, C
        incf    TOTAL_H, F
        incf    FSR, F
        movlw   SAMPLES + 8
        xorwf   FSR, W
        btfss   STATUS, Z
        goto    sum

        ; AVERAGE = low byte of TOTAL >> 3; what the carry brings into the top of
        ; HIGHCOPY never reaches AVERAGE in three shifts.
        movf    TOTAL_H, W
        movwf   HIGHCOPY
        movf    TOTAL, W
        movwf   AVERAGE
        rrf     HIGHCOPY, F
        rrf     AVERAGE, F
        rrf     HIGHCOPY, F
        rrf     AVERAGE, F
        rrf     HIGHCOPY, F
        rrf     AVERAGE, F
BASPROGRAMEND
        sleep
        goto    $

        end
