#CHIP 16F84, 4
 clrf A
 call FN_BUTTON
SysWaitLoop2
 movf BUTTON, W
