' Averaging: eight samples (I * 37 + 11, kept to a byte) summed in a word and divided by 8.
#chip 16F877A, 4
DIM SAMPLES(8)
DIM TOTAL AS WORD
FOR I = 0 TO 7
  SAMPLES(I) = I * 37 + 11
NEXT
TOTAL = 0
FOR I = 0 TO 7
  TOTAL = TOTAL + SAMPLES(I)
NEXT
AVERAGE = TOTAL / 8
