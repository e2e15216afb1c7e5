#CHIP 16F84, 4
 clrf A
SysWaitLoop2
 call FN_BUTTON
 movf BUTTON, W
