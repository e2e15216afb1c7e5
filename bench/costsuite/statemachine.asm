; State machine: counts the times the bits 1, 0, 1 follow each other (overlapping) in
; a 16-bit pattern read from its highest bit.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

PATTERN equ     0x20            ; and PATTERN_H
PATTERN_H equ   0x21
STATE   equ     0x22            ; 0 start, 1 after a 1, 2 after 1 then 0
MATCHES equ     0x23
BITS    equ     0x24

        org     0
        movlw   0x4D
        movwf   PATTERN
        movlw   0xB5
        movwf   PATTERN_H
        clrf    STATE
        clrf    MATCHES
        movlw   16
        movwf   BITS
step    bcf     STATUS, C       ; the next bit into the carry
        rlf     PATTERN, F
        rlf     PATTERN_H, F
        movf    STATE, W        ; movf and xorlw leave the carry alone
        btfsc   STATUS, Z
        goto    state0
        xorlw   1
        btfsc   STATUS, Z
        goto    state1
        btfss   STATUS, C       ; state 2: a 1 completes the sequence
        goto    restart
        incf    MATCHES, F
        movlw   1
        movwf   STATE
        goto    next
restart clrf    STATE
        goto    next
state0  btfsc   STATUS, C
        incf    STATE, F
        goto    next
state1  btfss   STATUS, C
        incf    STATE, F
next    decfsz  BITS, F
        goto    step
BASPROGRAMEND
        sleep
        goto    $

        end
