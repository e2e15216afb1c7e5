' Bubble sort of eight bytes, ascending, stopping after a pass without a swap.
#chip 16F877A, 4
DIM VALUES(8)
VALUES(0) = 57
VALUES(1) = 3
VALUES(2) = 200
VALUES(3) = 91
VALUES(4) = 3
VALUES(5) = 255
VALUES(6) = 0
VALUES(7) = 128
DO
  SWAPPED = 0
  FOR I = 0 TO 6
    IF VALUES(I) > VALUES(I + 1) THEN
      HELD = VALUES(I)
      VALUES(I) = VALUES(I + 1)
      VALUES(I + 1) = HELD
      SWAPPED = 1
    END IF
  NEXT
LOOP UNTIL SWAPPED = 0
