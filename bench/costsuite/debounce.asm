; Button debounce: a press on RB0 counts when the pin reads high in five samples in a
; row, 1 ms apart, and the next press only after five low samples; three presses end it.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

PRESSES equ     0x20
STABLE  equ     0x21
DELAY1  equ     0x22
DELAY2  equ     0x23

        org     0
        clrf    PRESSES         ; RB0 is an input from reset
press   clrf    STABLE
waithigh
        call    wait1ms
        incf    STABLE, F
        btfss   PORTB, 0
        clrf    STABLE
        movlw   5
        xorwf   STABLE, W
        btfss   STATUS, Z
        goto    waithigh
        incf    PRESSES, F
        clrf    STABLE
waitlow call    wait1ms
        incf    STABLE, F
        btfsc   PORTB, 0
        clrf    STABLE
        movlw   5
        xorwf   STABLE, W
        btfss   STATUS, Z
        goto    waitlow
        movlw   3
        xorwf   PRESSES, W
        btfss   STATUS, Z
        goto    press
BASPROGRAMEND
        sleep
        goto    $

; 1 ms at 4 MHz: 2 turns of (3 * 165 + 4) cycles, with the call and return 1001 cycles.
wait1ms
        movlw   2
        movwf   DELAY2
w1outer movlw   165
        movwf   DELAY1
w1inner decfsz  DELAY1, F
        goto    w1inner
        decfsz  DELAY2, F
        goto    w1outer
        return

        end
