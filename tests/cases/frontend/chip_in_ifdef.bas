' A #CHIP inside an #IFDEF block counts only when the block stays; the first #CHIP that
' counts wins. BIGCHIP is not defined, so its 16F877A is passed over; SMALL is, so the
' 16F84 at 4 MHz wins over the 16F628A after it. CHIPNAME and CHIPMHZ name the chip
' chosen, also for the blocks that test them.
'@processor p16f84
'@expect asm #include <p16f84.inc>
'@expect MHZ = 4
'@expect K = 1
'@expect L = 0
#define SMALL
#ifdef BIGCHIP
#chip 16F877A, 20
#endif
#ifdef SMALL
#chip 16F84, 4
#endif
#chip 16F628A, 8
MHZ = CHIPMHZ
L = 0
#ifdef CHIPNAME 16F84
K = 1
#endif
#ifdef CHIPNAME 16F628A, 16F877A
L = 1
#endif
