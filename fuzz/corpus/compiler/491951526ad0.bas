#chip 16F84, 4
#include "parts.h"
#include "gone.h"
movlw 1
