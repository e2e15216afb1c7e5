#chip 16F84, 4
#include "inc.h"
movwf 0x0C
