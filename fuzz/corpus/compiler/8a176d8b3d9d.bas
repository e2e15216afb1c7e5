SysIFTemp=X + 1
 btfsc STATUS, Z
