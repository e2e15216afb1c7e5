; ADC threshold: AN0 read as 0 to 255; RB1 lights when the reading is above 128.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

LEVEL   equ     0x20
DELAY1  equ     0x21

        org     0
        bsf     STATUS, RP0
        bcf     TRISB, 1
        movlw   0x0E            ; left justified, AN0 analog, the rest digital
        movwf   ADCON1
        bcf     STATUS, RP0
        movlw   (1 << ADCS0) | (1 << ADON)      ; Fosc/8, channel 0
        movwf   ADCON0
        movlw   7               ; 20 us to settle
        movwf   DELAY1
settle  decfsz  DELAY1, F
        goto    settle
        bsf     ADCON0, GO
convert btfsc   ADCON0, GO
        goto    convert
        movf    ADRESH, W
        movwf   LEVEL
        sublw   128             ; 128 - LEVEL borrows when LEVEL > 128
        btfss   STATUS, C
        bsf     PORTB, 1
        btfsc   STATUS, C
        bcf     PORTB, 1
BASPROGRAMEND
        sleep
        goto    $

        end
