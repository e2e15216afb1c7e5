; Timer interrupt counter: Timer0 at 1:8 interrupts every 2048 cycles; the handler
; counts the interrupts and toggles RB0; the main program waits for ten of them.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

TICKS   equ     0x20
SAVEW   equ     0x70            ; the shared RAM every bank reaches
SAVESTATUS equ  0x71

        org     0
        goto    start

        org     4
        movwf   SAVEW
        swapf   STATUS, W
        clrf    STATUS          ; bank 0
        movwf   SAVESTATUS
        bcf     INTCON, T0IF
        incf    TICKS, F
        movlw   1
        xorwf   PORTB, F
        swapf   SAVESTATUS, W
        movwf   STATUS
        swapf   SAVEW, F
        swapf   SAVEW, W
        retfie

start   bsf     STATUS, RP0
        bcf     TRISB, 0
        movlw   b'10000010'     ; Timer0 on the instruction clock, prescaler 1:8
        movwf   OPTION_REG
        bcf     STATUS, RP0
        bcf     PORTB, 0
        clrf    TICKS
        movlw   (1 << GIE) | (1 << T0IE)
        movwf   INTCON
wait    movlw   10
        xorwf   TICKS, W
        btfss   STATUS, Z
        goto    wait
        bcf     INTCON, T0IE
BASPROGRAMEND
        sleep
        goto    $

        end
