' Seven-segment display on PORTB (segment a on RB0 ... g on RB6): the digits 0 to 9 in turn.
#chip 16F877A, 4
DIR PORTB OUT
FOR DIGIT = 0 TO 9
  PORTB = SEGMENTS(DIGIT)
NEXT

FUNCTION SEGMENTS(NUMBER)
  SELECT CASE NUMBER
    CASE 0
      SEGMENTS = 0x3F
    CASE 1
      SEGMENTS = 0x06
    CASE 2
      SEGMENTS = 0x5B
    CASE 3
      SEGMENTS = 0x4F
    CASE 4
      SEGMENTS = 0x66
    CASE 5
      SEGMENTS = 0x6D
    CASE 6
      SEGMENTS = 0x7D
    CASE 7
      SEGMENTS = 0x07
    CASE 8
      SEGMENTS = 0x7F
    CASE ELSE
      SEGMENTS = 0x6F
  END SELECT
END FUNCTION
