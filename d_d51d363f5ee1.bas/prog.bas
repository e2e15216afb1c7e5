;Start of the main program
	movlw	5
	movwf	COUNT
BASPROGRAMEND		
	sleep	
	goto	$
		

 END
