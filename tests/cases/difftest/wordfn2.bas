' Written from a program of the CTest batch with wordfn2 on, shrunk by hand.
' mismatch [wordfn2] on the 16F628A: word WV2: expected 12793, got 1.
' FNR1 + FNR1 is 65532 (131068 wraps), not at most 12793, so WV2 keeps its value; with
' the word result used twice the condition comes out true. With one use it is right.
'@expect word WV2 = 12793
'@expect word FNR1 = 65534
#chip 16F628A, 4
DIM WV2 AS WORD
DIM FNR1 AS WORD
WV2 = 12793
IF FNR1 + FNR1 <= WV2 THEN
  WV2 = 1
END IF
END

FUNCTION FNR1
  FNR1 = 65534
END FUNCTION
