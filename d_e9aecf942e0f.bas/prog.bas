#CHIP 16F84, 4
DO condition not understood, expected WHILE or UNTIL and a condition! Command:DO FOREVER
LOOP condition not understood, expected WHILE or UNTIL and a condition! Command:LOOP WHILE
