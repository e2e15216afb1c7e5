' The PIC16F84 has 68 bytes of RAM; bank 1's are the same bytes seen again.
' 68 byte variables fill it exactly, each declared with DIM and each in a byte of its
' own (a byte has no high byte): every one reads back the value it was given.
'@expect V00 = 11
'@expect V01 = 48
'@expect V02 = 85
'@expect V03 = 122
'@expect V04 = 159
'@expect V05 = 196
'@expect V06 = 233
'@expect V07 = 14
'@expect V08 = 51
'@expect V09 = 88
'@expect V10 = 125
'@expect V11 = 162
'@expect V12 = 199
'@expect V13 = 236
'@expect V14 = 17
'@expect V15 = 54
'@expect V16 = 91
'@expect V17 = 128
'@expect V18 = 165
'@expect V19 = 202
'@expect V20 = 239
'@expect V21 = 20
'@expect V22 = 57
'@expect V23 = 94
'@expect V24 = 131
'@expect V25 = 168
'@expect V26 = 205
'@expect V27 = 242
'@expect V28 = 23
'@expect V29 = 60
'@expect V30 = 97
'@expect V31 = 134
'@expect V32 = 171
'@expect V33 = 208
'@expect V34 = 245
'@expect V35 = 26
'@expect V36 = 63
'@expect V37 = 100
'@expect V38 = 137
'@expect V39 = 174
'@expect V40 = 211
'@expect V41 = 248
'@expect V42 = 29
'@expect V43 = 66
'@expect V44 = 103
'@expect V45 = 140
'@expect V46 = 177
'@expect V47 = 214
'@expect V48 = 251
'@expect V49 = 32
'@expect V50 = 69
'@expect V51 = 106
'@expect V52 = 143
'@expect V53 = 180
'@expect V54 = 217
'@expect V55 = 254
'@expect V56 = 35
'@expect V57 = 72
'@expect V58 = 109
'@expect V59 = 146
'@expect V60 = 183
'@expect V61 = 220
'@expect V62 = 1
'@expect V63 = 38
'@expect V64 = 75
'@expect V65 = 112
'@expect V66 = 149
'@expect V67 = 186
#CHIP 16F84, 4
DIM V00 AS BYTE
DIM V01 AS BYTE
DIM V02 AS BYTE
DIM V03 AS BYTE
DIM V04 AS BYTE
DIM V05 AS BYTE
DIM V06 AS BYTE
DIM V07 AS BYTE
DIM V08 AS BYTE
DIM V09 AS BYTE
DIM V10 AS BYTE
DIM V11 AS BYTE
DIM V12 AS BYTE
DIM V13 AS BYTE
DIM V14 AS BYTE
DIM V15 AS BYTE
DIM V16 AS BYTE
DIM V17 AS BYTE
DIM V18 AS BYTE
DIM V19 AS BYTE
DIM V20 AS BYTE
DIM V21 AS BYTE
DIM V22 AS BYTE
DIM V23 AS BYTE
DIM V24 AS BYTE
DIM V25 AS BYTE
DIM V26 AS BYTE
DIM V27 AS BYTE
DIM V28 AS BYTE
DIM V29 AS BYTE
DIM V30 AS BYTE
DIM V31 AS BYTE
DIM V32 AS BYTE
DIM V33 AS BYTE
DIM V34 AS BYTE
DIM V35 AS BYTE
DIM V36 AS BYTE
DIM V37 AS BYTE
DIM V38 AS BYTE
DIM V39 AS BYTE
DIM V40 AS BYTE
DIM V41 AS BYTE
DIM V42 AS BYTE
DIM V43 AS BYTE
DIM V44 AS BYTE
DIM V45 AS BYTE
DIM V46 AS BYTE
DIM V47 AS BYTE
DIM V48 AS BYTE
DIM V49 AS BYTE
DIM V50 AS BYTE
DIM V51 AS BYTE
DIM V52 AS BYTE
DIM V53 AS BYTE
DIM V54 AS BYTE
DIM V55 AS BYTE
DIM V56 AS BYTE
DIM V57 AS BYTE
DIM V58 AS BYTE
DIM V59 AS BYTE
DIM V60 AS BYTE
DIM V61 AS BYTE
DIM V62 AS BYTE
DIM V63 AS BYTE
DIM V64 AS BYTE
DIM V65 AS BYTE
DIM V66 AS BYTE
DIM V67 AS BYTE
V00 = 11
V01 = 48
V02 = 85
V03 = 122
V04 = 159
V05 = 196
V06 = 233
V07 = 14
V08 = 51
V09 = 88
V10 = 125
V11 = 162
V12 = 199
V13 = 236
V14 = 17
V15 = 54
V16 = 91
V17 = 128
V18 = 165
V19 = 202
V20 = 239
V21 = 20
V22 = 57
V23 = 94
V24 = 131
V25 = 168
V26 = 205
V27 = 242
V28 = 23
V29 = 60
V30 = 97
V31 = 134
V32 = 171
V33 = 208
V34 = 245
V35 = 26
V36 = 63
V37 = 100
V38 = 137
V39 = 174
V40 = 211
V41 = 248
V42 = 29
V43 = 66
V44 = 103
V45 = 140
V46 = 177
V47 = 214
V48 = 251
V49 = 32
V50 = 69
V51 = 106
V52 = 143
V53 = 180
V54 = 217
V55 = 254
V56 = 35
V57 = 72
V58 = 109
V59 = 146
V60 = 183
V61 = 220
V62 = 1
V63 = 38
V64 = 75
V65 = 112
V66 = 149
V67 = 186
