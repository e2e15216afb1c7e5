; Serial print of a number: 3012 in decimal (its leading zero left out, the inner one
; sent) and a line end on the USART at 9600 baud.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

READING equ     0x20            ; and READING_H
READING_H equ   0x21
POWER   equ     0x22            ; and POWER_H: the power of ten of the digit
POWER_H equ     0x23
DIGIT   equ     0x24
STARTED equ     0x25            ; not 0 once a digit other than 0 was sent

        org     0
        movlw   low 3012
        movwf   READING
        movlw   high 3012
        movwf   READING_H
        bsf     STATUS, RP0     ; 9600 baud at 4 MHz: BRGH = 1, SPBRG = 25
        movlw   25
        movwf   SPBRG
        movlw   (1 << TXEN) | (1 << BRGH)
        movwf   TXSTA
        bcf     TRISC, 6
        bcf     STATUS, RP0
        movlw   (1 << SPEN) | (1 << CREN)
        movwf   RCSTA

        clrf    STARTED
        movlw   high 10000
        movwf   POWER_H
        movlw   low 10000
        call    digit
        movlw   high 1000
        movwf   POWER_H
        movlw   low 1000
        call    digit
        clrf    POWER_H
        movlw   100
        call    digit
        movlw   10
        call    digit
        movf    READING, W
        addlw   '0'
        call    send
        movlw   13
        call    send
        movlw   10
        call    send
BASPROGRAMEND
        sleep
        goto    $

; Sends the digit of READING for the power of ten POWER_H:W and leaves the rest in
; READING; leading zeros are not sent.
digit   movwf   POWER
        clrf    DIGIT
subtract
        movf    POWER, W
        subwf   READING, F
        movf    POWER_H, W
        btfss   STATUS, C
        incf    POWER_H, W
        subwf   READING_H, F
        btfss   STATUS, C
        goto    restore
        incf    DIGIT, F
        goto    subtract
restore movf    POWER, W
        addwf   READING, F
        movf    POWER_H, W
        btfsc   STATUS, C
        incf    POWER_H, W
        addwf   READING_H, F
        movf    DIGIT, W
        iorwf   STARTED, F
        btfsc   STATUS, Z
        return
        addlw   '0'
; Sends W when the transmitter can take it.
send    btfss   PIR1, TXIF
        goto    send
        movwf   TXREG
        return

        end
