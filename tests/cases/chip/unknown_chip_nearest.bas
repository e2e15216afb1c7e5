' A misspelt chip: the error names it and the nearest chips gputils has a header for.
'@expect error prog.bas:3: Unknown chip 16F8777A: no include file P16F8777A.inc was found; did you mean 16F877A, 16F777 or 16F873A?
#CHIP 16F8777A, 4
X = 1
