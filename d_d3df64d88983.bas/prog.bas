Missing TO in FOR command! Command:FOR I = 1
Missing = in FOR command! Command:FOR I 1 TO 3
