sub Setup
dim A as byte: x = 1
#osc XT_OSC
#config WDT_OFF
#define SPEED 3
#chip 16F628, 4
#int on
#ram 64
#startup InitThings
end sub
