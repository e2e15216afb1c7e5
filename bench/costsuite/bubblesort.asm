; Bubble sort of eight bytes, ascending, stopping after a pass without a swap.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

SWAPPED equ     0x20
HELD    equ     0x21
VALUES  equ     0x30            ; 8 bytes

        org     0
        movlw   57
        movwf   VALUES
        movlw   3
        movwf   VALUES + 1
        movlw   200
        movwf   VALUES + 2
        movlw   91
        movwf   VALUES + 3
        movlw   3
        movwf   VALUES + 4
        movlw   255
        movwf   VALUES + 5
        clrf    VALUES + 6
        movlw   128
        movwf   VALUES + 7

pass    clrf    SWAPPED
        movlw   VALUES
        movwf   FSR
compare movf    INDF, W         ; HELD = VALUES(i), FSR to i + 1
        movwf   HELD
        incf    FSR, F
        movf    INDF, W
        subwf   HELD, W         ; HELD - VALUES(i + 1): a swap when no borrow and not 0
        btfsc   STATUS, Z
        goto    next
        btfss   STATUS, C
        goto    next
        movf    INDF, W
        decf    FSR, F
        movwf   INDF
        incf    FSR, F
        movf    HELD, W
        movwf   INDF
        bsf     SWAPPED, 0
next    movlw   VALUES + 7
        xorwf   FSR, W
        btfss   STATUS, Z
        goto    compare
        btfsc   SWAPPED, 0
        goto    pass
BASPROGRAMEND
        sleep
        goto    $

        end
