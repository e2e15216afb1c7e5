; Seven-segment display on PORTB (segment a on RB0 ... g on RB6): the digits 0 to 9 in turn.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

DIGIT   equ     0x20

        org     0
        bsf     STATUS, RP0
        clrf    TRISB
        bcf     STATUS, RP0
        clrf    DIGIT
show    movf    DIGIT, W
        call    segments
        movwf   PORTB
        incf    DIGIT, F
        movlw   10
        xorwf   DIGIT, W
        btfss   STATUS, Z
        goto    show
BASPROGRAMEND
        sleep
        goto    $

; The segments of digit W (0 to 9); the table lies in the first 256 words.
segments
        addwf   PCL, F
        dt      0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F

        end
