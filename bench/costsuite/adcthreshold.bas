' ADC threshold: AN0 read as 0 to 255; RB1 lights when the reading is above 128.
#chip 16F877A, 4
DIR PORTB.1 OUT
LEVEL = ADCRead8(0)
IF LEVEL > 128 THEN
  SET PORTB.1 ON
ELSE
  SET PORTB.1 OFF
END IF
