; Strings: a literal copied into a string, the string copied byte by byte into another,
; and the position of the first character in which the copy and a second literal differ.
; A string holds its length in its first byte, then the characters.
        list    p=16f877a, r=dec
        #include <p16f877a.inc>
        errorlevel -302         ; the bank bits are set by hand
        __config _XT_OSC & _WDT_OFF & _LVP_OFF

DIFFAT  equ     0x20
COUNT   equ     0x21
OFFSET  equ     0x22
HELD    equ     0x23
POSITION equ    0x24
NAME    equ     0x30            ; 10 bytes each
COPY    equ     0x3A
OTHER   equ     0x44

        org     0
        movlw   NAME            ; NAME = "KESTREL"
        movwf   FSR
        movlw   kestrel - texts - 1
        call    copytext
        movlw   NAME            ; COPY = NAME, the length byte too
        movwf   FSR
        incf    NAME, W
        movwf   COUNT
copy    movf    INDF, W
        movwf   HELD
        movlw   COPY - NAME
        addwf   FSR, F
        movf    HELD, W
        movwf   INDF
        movlw   NAME - COPY + 1
        addwf   FSR, F
        decfsz  COUNT, F
        goto    copy
        movlw   OTHER           ; OTHER = "KESTRAL"
        movwf   FSR
        movlw   kestral - texts - 1
        call    copytext

        clrf    DIFFAT          ; the first position where COPY and OTHER differ
        movf    COPY, W
        movwf   COUNT
        movlw   1
        movwf   POSITION
        movlw   COPY + 1
        movwf   FSR
compare movf    INDF, W
        movwf   HELD
        movlw   OTHER - COPY
        addwf   FSR, F
        movf    INDF, W
        xorwf   HELD, W
        btfss   STATUS, Z
        goto    differ
        movlw   COPY - OTHER + 1
        addwf   FSR, F
        incf    POSITION, F
        decfsz  COUNT, F
        goto    compare
        goto    BASPROGRAMEND
differ  movf    POSITION, W
        movwf   DIFFAT
BASPROGRAMEND
        sleep
        goto    $

; Copies the text at offset W of the table (its length byte, then its characters) to FSR.
copytext
        movwf   OFFSET
        call    texts
        movwf   COUNT
        incf    COUNT, F
copychar
        movf    OFFSET, W
        call    texts
        movwf   INDF
        incf    FSR, F
        incf    OFFSET, F
        decfsz  COUNT, F
        goto    copychar
        return

; The texts; the table lies in the first 256 words.
texts   addwf   PCL, F          ; a text starts at its offset from the next word
kestrel dt      7, "KESTREL"
kestral dt      7, "KESTRAL"

        end
