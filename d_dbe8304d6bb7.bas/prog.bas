 clrf A
SysWaitLoop2
 call FN_BUTTON
 movf BUTTON, W
