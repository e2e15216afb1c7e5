' PWM: a square wave of chosen frequency and duty on the pin of a CCP module.
'
'   PWMStart channel, frequency     channel 1 (CCP1) or 2 (CCP2), frequency in hertz
'   PWMDuty channel, duty           duty 0 (always low) to 255 (255/256 of the period high)
'   PWMStop channel                 the module off, its pin low
'
' Both channels share Timer2, so they run at one frequency: the last PWMStart sets it.
' PWMStart turns the channel on with a duty of 0 (the pin low); PWMDuty then sets the
' high time, scaled to the period, to the nearest step below. The period is the number of
' instruction cycles nearest to one second / frequency that Timer2 can count: up to 256
' cycles with the prescaler at 1:1, then steps of 4 up to 1024 and of 16 up to 4096, so from ChipMHz * 250000 Hz down
' to ChipMHz * 61 Hz (244 Hz at 4 MHz); a lower frequency runs at the lowest one.
'
' The pins are those of the CCP modules: PWM1Pin and PWM2Pin (PORTC.2 and PORTC.1 on the
' 28- and 40-pin chips, PORTB.3 on the 16F628A family, PORTB.0 on the 16F88 with the
' default configuration); a program may define them itself. A chip without a CCP module
' (16F84, 12F675) reports the statement that uses one, naming the module.

#ifdef CHIPNAME 16F627, 16F628, 16F627A, 16F628A, 16F648A
#define PWM1Pin PORTB.3
#endif
#ifdef CHIPNAME 16F87, 16F88
#define PWM1Pin PORTB.0
#endif
#define PWM1Pin PORTC.2
#define PWM2Pin PORTC.1

' Instruction cycles in a second.
#script
PWMCyclesPerSecond = int(ChipMHz * 250000 + 0.5)
#endscript

sub PWMStart(#NR PWMChannel, PWMFrequency as word)
#ifdef HW_CCP1
  ' Period: PWMCyclesPerSecond / PWMFrequency, a 24-bit by 16-bit restoring division;
  ' the quotient is PWMQ:PWMQ_H:PWMQ_U, the remainder PWMR:PWMR_H.
  PWMQ = 0
  PWMQ_H = 0
  PWMQ_U = 0
  PWMR = 0
  PWMR_H = 0
  PWMCarry = 0
  PWMSteps = 24
  PWMDivisor = PWMFrequency
  PWMDivisor_H = PWMFrequency_H
  movlw low PWMCyclesPerSecond
  movwf PWMQ
  movlw high PWMCyclesPerSecond
  movwf PWMQ_H
  movlw upper PWMCyclesPerSecond
  movwf PWMQ_U
PWMDivStep:
  bcf STATUS,C
  rlf PWMQ,F
  rlf PWMQ_H,F
  rlf PWMQ_U,F
  rlf PWMR,F
  rlf PWMR_H,F
  clrf PWMCarry
  rlf PWMCarry,F
  movf PWMDivisor,W
  subwf PWMR,F
  movf PWMDivisor_H,W
  btfss STATUS,C
  incfsz PWMDivisor_H,W
  subwf PWMR_H,F
  btfsc PWMCarry,0
  bsf STATUS,C
  btfss STATUS,C
  goto PWMDivRestore
  bsf PWMQ,0
  goto PWMDivNext
PWMDivRestore:
  movf PWMDivisor,W
  addwf PWMR,F
  movf PWMDivisor_H,W
  btfsc STATUS,C
  incfsz PWMDivisor_H,W
  addwf PWMR_H,F
PWMDivNext:
  decfsz PWMSteps,F
  goto PWMDivStep

  ' Prescaler and PR2: the period is (PR2 + 1) * prescale cycles. Above 4096 cycles
  ' the longest is taken; 0 is 1.
  PWMScale = 4
  movf PWMQ_U,W
  btfss STATUS,Z
  goto PWMClamp
  movlw 16
  subwf PWMQ_H,W
  btfss STATUS,C
  goto PWMFits
PWMClamp:
  movlw 16
  movwf PWMQ_H
  clrf PWMQ
PWMFits:
  movf PWMQ,W
  iorwf PWMQ_H,W
  btfsc STATUS,Z
  incf PWMQ,F
  ' The prescaler from the period less one (PWMR:PWMR_H): its high byte is 4 or more
  ' above 1024 cycles (1:16), 1 or more above 256 (1:4); then the period is divided by
  ' the prescaler, rounded once.
  movf PWMQ_H,W
  movwf PWMR_H
  movf PWMQ,W
  btfsc STATUS,Z
  decf PWMR_H,F
  movlw 4
  subwf PWMR_H,W
  btfsc STATUS,C
  goto PWMBy16
  movf PWMR_H,W
  btfss STATUS,Z
  goto PWMBy4
  goto PWMScaled
PWMBy16:
  movlw 6
  movwf PWMScale
  movlw 8
  addwf PWMQ,F
  btfsc STATUS,C
  incf PWMQ_H,F
  bcf STATUS,C
  rrf PWMQ_H,F
  rrf PWMQ,F
  bcf STATUS,C
  rrf PWMQ_H,F
  rrf PWMQ,F
  goto PWMShiftTwo
PWMBy4:
  movlw 5
  movwf PWMScale
  movlw 2
  addwf PWMQ,F
  btfsc STATUS,C
  incf PWMQ_H,F
PWMShiftTwo:
  bcf STATUS,C
  rrf PWMQ_H,F
  rrf PWMQ,F
  bcf STATUS,C
  rrf PWMQ_H,F
  rrf PWMQ,F
PWMScaled:
  decf PWMQ,F
  PR2 = PWMQ
  T2CON = PWMScale
  PWMDuty PWMChannel, 0
#endif
end sub

sub PWMDuty(#NR PWMChannel, PWMLevel)
#ifdef HW_CCP1
  ' The 10-bit duty is PWMLevel * (PR2 + 1) * 4 / 256: its top 8 bits go to CCPRxL and
  ' its two low bits to bits 5 and 4 of CCPxCON (12 selects PWM).
  ' PWMOnTime:PWMOnTime_H = (PR2 + 1) * PWMLevel, shift and add over the bits of the
  ' level from the highest.
  PWMFactor = PR2
  PWMMultiplier = PWMLevel
  PWMOnTime = 0
  PWMOnTime_H = 0
  PWMSteps = 8
PWMMulStep:
  bcf STATUS,C
  rlf PWMOnTime,F
  rlf PWMOnTime_H,F
  rlf PWMMultiplier,F
  btfss STATUS,C
  goto PWMMulNext
  movf PWMFactor,W
  addwf PWMOnTime,F
  btfsc STATUS,C
  incf PWMOnTime_H,F
  incf PWMOnTime,F
  btfsc STATUS,Z
  incf PWMOnTime_H,F
PWMMulNext:
  decfsz PWMSteps,F
  goto PWMMulStep
  PWMMode = 12
  PWMMode.5 = PWMOnTime.7
  PWMMode.4 = PWMOnTime.6
  IF PWMChannel = 1 THEN
    DIR PWM1Pin OUT
    CCPR1L = PWMOnTime_H
    CCP1CON = PWMMode
  END IF
#ifdef HW_CCP2
  IF PWMChannel = 2 THEN
    DIR PWM2Pin OUT
    CCPR2L = PWMOnTime_H
    CCP2CON = PWMMode
  END IF
#endif
#endif
end sub

sub PWMStop(#NR PWMChannel)
#ifdef HW_CCP1
  IF PWMChannel = 1 THEN
    CCP1CON = 0
    SET PWM1Pin OFF
  END IF
#ifdef HW_CCP2
  IF PWMChannel = 2 THEN
    CCP2CON = 0
    SET PWM2Pin OFF
  END IF
#endif
#endif
end sub

sub SysPWMPeriod(#NR PWMChannel, PWMPeriod, PWMScale)
  ' PWMStart with a constant frequency becomes this call (when optimising, in a program
  ' with more than three PWMStarts), with PR2 and T2CON worked out by the compiler as
  ' PWMStart would at run time.
#ifdef HW_CCP1
  PR2 = PWMPeriod
  T2CON = PWMScale
  PWMDuty PWMChannel, 0
#endif
end sub

' When optimising, PWMDuty of a constant channel calls SysPWMDuty1 or SysPWMDuty2 and a
' PWMStart of constant channel and frequency writes PR2 and T2CON in place and calls
' them with a duty of 0; the registers get the values PWMDuty gives them.

sub SysPWMDuty1(#NR PWMLevel)
#ifdef HW_CCP1
  SysPWMScale
  movwf CCP1CON
  DIR PWM1Pin OUT
  CCPR1L = PWMOnTime_H
#endif
end sub

sub SysPWMDuty2(#NR PWMLevel)
#ifdef HW_CCP2
  SysPWMScale
  movwf CCP2CON
  DIR PWM2Pin OUT
  CCPR2L = PWMOnTime_H
#endif
end sub

sub SysPWMScale
  ' PWMOnTime:PWMOnTime_H = PWMLevel * (PR2 + 1), as PWMDuty's; W = 12 (PWM mode) with
  ' the duty's two low bits (bits 7 and 6 of PWMOnTime) in bits 5 and 4. The product is
  ' PWMLevel * PR2 by shifts to the right: the level's bits leave PWMOnTime at the
  ' bottom while the product's come in at the top. PWMOnTime_H starts as the level,
  ' which the eight shifts move down into the product's low byte: the level once more.
#ifdef HW_CCP1
  movf PWMLevel,W
  movwf PWMOnTime
  movwf PWMOnTime_H
  PWMSteps = 8
  movf PR2,W
  rrf PWMOnTime,F
SysPWMScaleStep:
  btfsc STATUS,C
  addwf PWMOnTime_H,F
  rrf PWMOnTime_H,F
  rrf PWMOnTime,F
  decfsz PWMSteps,F
  goto SysPWMScaleStep
  movlw 12
  btfsc PWMOnTime,7
  iorlw 32
  btfsc PWMOnTime,6
  iorlw 16
#endif
end sub
