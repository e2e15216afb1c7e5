#CHIP 16F84, 4
#ifdef 16f877 16F84, otherchip
A
#endif
