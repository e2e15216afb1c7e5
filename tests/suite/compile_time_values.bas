' Values worked out while compiling: #DEFINE = expressions and script values use the
' operators of expressions (AND on hexadecimal and binary numbers, MOD, <<, ^) and
' exact numbers (1 / 3 * 3 is 1, a quarter of 100 is 25), and script conditions compare
' numbers whatever their writing.
'@chips 16F84 12F675
'@expect SCALEDV = 50
'@expect QUARTERV = 25
'@expect MASKEDV = 12
'@expect SHIFTEDV = 64
'@expect RESTV = 2
'@expect POWERV = 128
'@expect EXACTV = 1
'@expect word TICKSV = 16666
'@expect FASTV = 1
'@expect NEGV = 254
'@cycles 2000
#chip 16F84, 4
#define SCALED = 10 * 5
#define QUARTER = 1 / 4 * 100
#define MASKED = 0x3C AND b'00001111'
#define SHIFTED = 1 << 6
#define REST = 100 MOD 7
#define POWER = 2 ^ 7
#define EXACT = 1 / 3 * 3
#define NEG = 3 - 5
#script
TICKS = int(CHIPMHZ * 12500 / 3)
FAST = 0
IF CHIPMHZ = 4.0 THEN
FAST = 1
END IF
#endscript
DIM TICKSV AS WORD
SCALEDV = SCALED
QUARTERV = QUARTER
MASKEDV = MASKED
SHIFTEDV = SHIFTED
RESTV = REST
POWERV = POWER
EXACTV = EXACT
TICKSV = TICKS
FASTV = FAST
NEGV = NEG
