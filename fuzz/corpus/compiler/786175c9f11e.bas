#chip 16F84, 4
#define Count = (1 + 2) * 3
#Config WDT_OFF
X = Count
