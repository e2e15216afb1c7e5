SysIFTemp=X
 btfss STATUS, Z
