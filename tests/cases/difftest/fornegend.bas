' Written from a program of kestrel_difftest --seed 7 (first long run), shrunk.
' assembly-error [fornegend] on the 16F628A: a byte FOR counting down (both bounds
' numbers, -51 below 24) to a negative end leaves out its comparison routine:
'   Error[113]   Symbol not previously defined: "SysCompMoreThan"
' The loop runs once (24 is not above 205, the byte -51 stands for).
'@expect LI2 = 24
'@expect RUNS = 1
#chip 16F628A, 4
RUNS = 0
FOR LI2 = 0x18 TO -51
  RUNS = RUNS + 1
NEXT
END
