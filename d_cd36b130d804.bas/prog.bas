X = 1
BASPROGRAMEND
 sleep
 goto $

