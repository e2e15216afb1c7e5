' Every byte of the PIC12F675's free RAM holds a variable of its own: 64 variables,
' set by assignments in every bank and read back.
'@expect R000 = 11
'@expect R000_H = 48
'@expect R001 = 85
'@expect R001_H = 122
'@expect R002 = 159
'@expect R002_H = 196
'@expect R003 = 233
'@expect R003_H = 14
'@expect R004 = 51
'@expect R004_H = 88
'@expect R005 = 125
'@expect R005_H = 162
'@expect R006 = 199
'@expect R006_H = 236
'@expect R007 = 17
'@expect R007_H = 54
'@expect R008 = 91
'@expect R008_H = 128
'@expect R009 = 165
'@expect R009_H = 202
'@expect R010 = 239
'@expect R010_H = 20
'@expect R011 = 57
'@expect R011_H = 94
'@expect R012 = 131
'@expect R012_H = 168
'@expect R013 = 205
'@expect R013_H = 242
'@expect R014 = 23
'@expect R014_H = 60
'@expect R015 = 97
'@expect R015_H = 134
'@expect R016 = 171
'@expect R016_H = 208
'@expect R017 = 245
'@expect R017_H = 26
'@expect R018 = 63
'@expect R018_H = 100
'@expect R019 = 137
'@expect R019_H = 174
'@expect R020 = 211
'@expect R020_H = 248
'@expect R021 = 29
'@expect R021_H = 66
'@expect R022 = 103
'@expect R022_H = 140
'@expect R023 = 177
'@expect R023_H = 214
'@expect R024 = 251
'@expect R024_H = 32
'@expect R025 = 69
'@expect R025_H = 106
'@expect R026 = 143
'@expect R026_H = 180
'@expect R027 = 217
'@expect R027_H = 254
'@expect R028 = 35
'@expect R028_H = 72
'@expect R029 = 109
'@expect R029_H = 146
'@expect R030 = 183
'@expect R030_H = 220
'@expect R031 = 1
'@expect R031_H = 38
#CHIP 12F675, 4
DIM R000 AS BYTE
DIM R001 AS BYTE
DIM R002 AS BYTE
DIM R003 AS BYTE
DIM R004 AS BYTE
DIM R005 AS BYTE
DIM R006 AS BYTE
DIM R007 AS BYTE
DIM R008 AS BYTE
DIM R009 AS BYTE
DIM R010 AS BYTE
DIM R011 AS BYTE
DIM R012 AS BYTE
DIM R013 AS BYTE
DIM R014 AS BYTE
DIM R015 AS BYTE
DIM R016 AS BYTE
DIM R017 AS BYTE
DIM R018 AS BYTE
DIM R019 AS BYTE
DIM R020 AS BYTE
DIM R021 AS BYTE
DIM R022 AS BYTE
DIM R023 AS BYTE
DIM R024 AS BYTE
DIM R025 AS BYTE
DIM R026 AS BYTE
DIM R027 AS BYTE
DIM R028 AS BYTE
DIM R029 AS BYTE
DIM R030 AS BYTE
DIM R031 AS BYTE
R000 = 11
R000_H = 48
R001 = 85
R001_H = 122
R002 = 159
R002_H = 196
R003 = 233
R003_H = 14
R004 = 51
R004_H = 88
R005 = 125
R005_H = 162
R006 = 199
R006_H = 236
R007 = 17
R007_H = 54
R008 = 91
R008_H = 128
R009 = 165
R009_H = 202
R010 = 239
R010_H = 20
R011 = 57
R011_H = 94
R012 = 131
R012_H = 168
R013 = 205
R013_H = 242
R014 = 23
R014_H = 60
R015 = 97
R015_H = 134
R016 = 171
R016_H = 208
R017 = 245
R017_H = 26
R018 = 63
R018_H = 100
R019 = 137
R019_H = 174
R020 = 211
R020_H = 248
R021 = 29
R021_H = 66
R022 = 103
R022_H = 140
R023 = 177
R023_H = 214
R024 = 251
R024_H = 32
R025 = 69
R025_H = 106
R026 = 143
R026_H = 180
R027 = 217
R027_H = 254
R028 = 35
R028_H = 72
R029 = 109
R029_H = 146
R030 = 183
R030_H = 220
R031 = 1
R031_H = 38
