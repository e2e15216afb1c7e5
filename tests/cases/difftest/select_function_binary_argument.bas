' Found by kestrel_difftest (seed 2704, program 250): a function call whose argument is a
' binary or hexadecimal number was taken for a constant, since the text held B' or 0X,
' so SELECT CASE FNR1(b'00001010') never called the function, and one with CASEs
' called it once for each CASE tested.
'@expect FNR1 = 1
'@expect FNR1P1 = 10
'@expect Y = 2
'@expect CNT = 2
#chip 16F628A, 4
CNT = 0
SELECT CASE FNR1(b'00001010')
END SELECT
SELECT CASE FNR1(0x0A)
  CASE 0
    Y = 1
  CASE 5
    Y = 3
  CASE 1
    Y = 2
END SELECT
END

FUNCTION FNR1(FNR1P1)
  CNT = CNT + 1
  FNR1 = 1
END FUNCTION
