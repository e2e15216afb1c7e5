' Strings: a literal copied into a string, the string copied byte by byte into another,
' and the position of the first character in which the copy and a second literal differ.
#chip 16F877A, 4
DIM NAME AS STRING * 10
DIM COPY AS STRING * 10
DIM OTHER AS STRING * 10
NAME = "KESTREL"
FOR I = 0 TO NAME(0)
  COPY(I) = NAME(I)
NEXT
OTHER = "KESTRAL"
DIFFAT = 0
FOR I = 1 TO COPY(0)
  IF COPY(I) <> OTHER(I) THEN
    DIFFAT = I
    EXIT FOR
  END IF
NEXT
