' front-end test
#chip PIC16F84, 4MHz
#include "Parts\Values.h"
#include <extra.h>
	movlw 42 ; the answer
MOVWF 0x0C
REM jump over the next two lines
goto Skip
movlw 99
movwf 0x0C
Skip:
movlw B'00001111' 'binary
movwf 0x0D
nop
