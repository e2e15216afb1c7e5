#ifdef 16f877 16F84, otherchip
A
#endif
