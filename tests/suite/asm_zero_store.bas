' The program's own assembler: a zero loaded into W and stored stays a load and a store,
' as the routine called next, or the store after it, takes W.
'@chips 16F84 16F877A 16F1823
'@expect A = 0
'@expect B = 0
'@expect C = 0
'@expect D = 0
'@cycles 2000
#chip 16F84, 4
DIM A AS BYTE
DIM B AS BYTE
DIM C AS BYTE
DIM D AS BYTE
A = 5
B = 7
C = 9
D = 11
movlw 0
movwf A
call KEEPW
movlw 0
movwf C
movwf D
END
KEEPW:
movwf B
return
