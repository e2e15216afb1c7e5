#CHIP 16F84, 4
END IF without IF! Command:END IF
IF not compiled, an END IF before it has no IF! Command:IF A = 1 THEN
END IF without IF! Command:END IF
