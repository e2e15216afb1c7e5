Missing condition in WAIT WHILE command! Command:WAIT WHILE
Missing condition in WAIT UNTIL command! Command:WAIT UNTIL 
