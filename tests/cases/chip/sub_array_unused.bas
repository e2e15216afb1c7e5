' A DIM inside a SUB of the program's own file declares its array whether the SUB is
' called or not: the main program uses the array of a SUB it never calls.
'@expect Y = 7
#chip 16F628A, 4
OWN(1) = 7
Y = OWN(1)
END

SUB NEVERCALLED
  DIM OWN(3)
  OWN(0) = 1
END SUB
