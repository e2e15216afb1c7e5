' SUB arguments that compute a value although they look like something else: a whole
' argument in brackets, a bracketed part followed by more of the expression, and a
' comparison (its truth, 255 or 0). None is a variable, so nothing is copied back into
' the caller; a plain variable argument still is.
'@chips 16F84 16F628A 16F877A 12F675 16F88 16F1823 16F1788
'@expect INBRACKETS = 5
'@expect COMPARED = 255
'@expect NOTTRUE = 0
'@expect SCALED = 12
'@expect PAIRED = 4
'@expect A = 4
'@expect BUMPED = 10
'@cycles 20000
#chip 16F84, 4
SUB SHOW(SV)
  SHOWN = SV
END SUB
SUB SHOWPAIR(S1, S2)
  PAIRED = S1 + S2
END SUB
SUB BUMP(BV)
  BV = BV + 1
END SUB
A = 4
CALL SHOW((A + 1))
INBRACKETS = SHOWN
SHOW A > 2
COMPARED = SHOWN
SHOW A = 5
NOTTRUE = SHOWN
SHOW (A + 2) * 2
SCALED = SHOWN
SHOWPAIR (A + 1), A = 4
BUMPED = 9
BUMP BUMPED
