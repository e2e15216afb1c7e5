 clrf A
 call FN_BUTTON
SysWaitLoop2
 movf BUTTON, W
