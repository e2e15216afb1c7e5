; PWM fade: CCP1 at 4 kHz, the duty raised from 0 to 250 in steps of 50, 1 ms each.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

ONTIME  equ     0x20            ; and ONTIME_H: the duty times the period (PR2 + 1)
ONTIME_H equ    0x21
STEPS   equ     0x22
DELAY1  equ     0x23
DELAY2  equ     0x24

        org     0
        bsf     STATUS, RP0
        movlw   249             ; 4 kHz: a period of 250 cycles, Timer2 at 1:1
        movwf   PR2
        bcf     TRISC, 2
        bcf     STATUS, RP0
        movlw   (1 << TMR2ON)
        movwf   T2CON
        clrf    ONTIME
        clrf    ONTIME_H
        movlw   6
        movwf   STEPS
fade    movf    ONTIME_H, W     ; the 10-bit duty is ONTIME >> 6
        movwf   CCPR1L
        movlw   0x0C            ; PWM mode, the two low duty bits in bits 5 and 4
        btfsc   ONTIME, 7
        iorlw   0x20
        btfsc   ONTIME, 6
        iorlw   0x10
        movwf   CCP1CON
        call    wait1ms
        movlw   low (50 * 250)  ; the next duty: 50 more
        addwf   ONTIME, F
        btfsc   STATUS, C
        incf    ONTIME_H, F
        movlw   high (50 * 250)
        addwf   ONTIME_H, F
        decfsz  STEPS, F
        goto    fade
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
