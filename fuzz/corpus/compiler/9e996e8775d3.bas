#CHIP 16F84, 4
;Start of the main program
	movlw	5
	movwf	COUNT
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
