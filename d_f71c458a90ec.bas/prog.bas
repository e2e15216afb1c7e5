' Blink the LED
#chip 16F84, 4
#define LED PORTB.0
Main:
	set LED on : wait 1 s ; lights
if PORTA.0 <> 0 then goto Main
Text$ = "Hello"
sub Flash(N)
pulseout LED, N
end sub
