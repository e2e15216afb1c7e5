; Blink: an LED on RB0 toggled three times on and off, 10 ms each way.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

BLINKS  equ     0x20
DELAY1  equ     0x21
DELAY2  equ     0x22

        org     0
        bsf     STATUS, RP0
        bcf     TRISB, 0
        bcf     STATUS, RP0
        movlw   3
        movwf   BLINKS
blink   bsf     PORTB, 0
        call    wait10ms
        bcf     PORTB, 0
        call    wait10ms
        decfsz  BLINKS, F
        goto    blink
BASPROGRAMEND
        sleep
        goto    $

; 10 ms at 4 MHz: 13 turns of (3 * 255 + 4) cycles, with the call and return 10000 cycles.
wait10ms
        movlw   13
        movwf   DELAY2
w10outer
        movlw   255
        movwf   DELAY1
w10inner
        decfsz  DELAY1, F
        goto    w10inner
        decfsz  DELAY2, F
        goto    w10outer
        return

        end
