SysIFTemp=! A
 btfss STATUS, Z
