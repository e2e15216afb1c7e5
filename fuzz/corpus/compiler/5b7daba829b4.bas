#CHIP 16F84, 4
Missing . in SET command! Command:SET PORTB 1
Missing value in SET command! Command:SET PORTB.3
Missing bit number in SET command! Command:SET PORTB. 1
