' Tone: plays a note on the sound pin.
'
'   Tone value, duration
'
' value is the frequency in tens of hertz (44 plays 440 Hz, 0 is a rest: the pin stays
' low); duration is the length in 10 ms units (33 plays for 330 ms; 0 returns at once).
' Both may be constants or variables, bytes or words. The pin is toggled with exact
' cycle counting: each half period is the nearest whole number of instruction cycles,
' and the note lasts the requested time, the set-up included. The highest pitch is reached
' when a half period is 44 instruction cycles (about 11 kHz at 4 MHz); higher values
' play at that pitch. tuneconv turns a tune exported as NQC into Tone and Wait lines.
'
' The sound pin is PORTB.1. A program chooses another pin by defining SoundOut itself,
' for example
'   #define SoundOut PORTA.2
' (on a chip without PORTB, such as the 12F675, a GPIO pin: #define SoundOut GPIO.2).
' The routine makes the pin an output each time it plays.
'
' The timing assumes that the routine's variables lie in bank 0, which they always do
' on the 16F84 and do on larger chips unless the program uses most of bank 0.

#define SoundOut PORTB.1

' Clock-dependent constants:
'   ToneHalfK: instruction cycles of one half period times the tone value
'   ToneTick:  instruction cycles in 10 ms
#script
ToneHalfK = int(ChipMHz * 12500 + 0.5)
ToneTick = int(ChipMHz * 2500 + 0.5)
#endscript

sub Tone(#NR ToneValue as word, ToneLength as word)

  dir SoundOut out

  ' Registers of the routine (each assignment also declares the byte). The parameters
  ' are copied with BASIC lines: instruction lines name only the routine's own bytes.
  ToneQ0 = ToneLength
  ToneQ0_H = ToneLength_H
  ToneR = 0
  ToneR_H = 0
  ToneR_U = 0
  ToneR_X = 0
  ToneQ = 16
  ToneQ_H = 0
  ToneBits = 24
  TonePhase = 0
  ToneH = 0
  ToneH_H = 0
  ToneH_U = 0

  ' Nothing to play
  movf ToneQ0,W
  iorwf ToneQ0_H,W
  btfsc STATUS,Z
  goto ToneDone

  ' ---- Budget: ToneR (32 bits) = duration * cycles per 10 ms ---------------------
  ' Shift-and-add over the 16 bits of the duration, highest bit first; both paths of
  ' a step take 15 cycles so that the set-up time does not depend on the values.
  movlw low ToneTick
  movwf ToneH
  movlw high ToneTick
  movwf ToneH_H
  movlw upper ToneTick
  movwf ToneH_U
ToneMulLoop:
  bcf STATUS,C
  rlf ToneR,F
  rlf ToneR_H,F
  rlf ToneR_U,F
  rlf ToneR_X,F
  rlf ToneQ0,F
  rlf ToneQ0_H,F
  btfsc STATUS,C
  goto ToneMulAdd
  goto ToneMulPad1
ToneMulPad1:
  goto ToneMulPad2
ToneMulPad2:
  goto ToneMulPad3
ToneMulPad3:
  goto ToneMulPad4
ToneMulPad4:
  goto ToneMulPad5
ToneMulPad5:
  movlw 0
  goto ToneMulNext
ToneMulAdd:
  movf ToneH,W
  addwf ToneR,F
  movf ToneH_H,W
  btfsc STATUS,C
  incfsz ToneH_H,W
  addwf ToneR_H,F
  movf ToneH_U,W
  btfsc STATUS,C
  incfsz ToneH_U,W
  addwf ToneR_U,F
  btfsc STATUS,C
  incf ToneR_X,F
ToneMulNext:
  decfsz ToneQ,F
  goto ToneMulLoop

  ' ---- Half period: ToneH (24 bits) = (ToneHalfK + value / 2) / value ------------
  ' Restoring division by ToneQ0 (the value), 24 steps; both paths of a step take the
  ' same time. A value of 0 gives an all-ones quotient, replaced below for a rest.
  ToneQ0 = ToneValue
  ToneQ0_H = ToneValue_H
  movlw low ToneHalfK
  movwf ToneH
  movlw high ToneHalfK
  movwf ToneH_H
  movlw upper ToneHalfK
  movwf ToneH_U
  bcf STATUS,C
  rrf ToneQ0_H,W
  movwf ToneQ_H
  rrf ToneQ0,W
  addwf ToneH,F
  movf ToneQ_H,W
  btfsc STATUS,C
  incfsz ToneQ_H,W
  addwf ToneH_H,F
  btfsc STATUS,C
  incf ToneH_U,F
  clrf ToneQ
  clrf ToneQ_H
ToneDivLoop:
  bcf STATUS,C
  rlf ToneH,F
  rlf ToneH_H,F
  rlf ToneH_U,F
  rlf ToneQ,F
  rlf ToneQ_H,F
  clrf TonePhase
  rlf TonePhase,F
  movf ToneQ0,W
  subwf ToneQ,F
  movf ToneQ0_H,W
  btfss STATUS,C
  incfsz ToneQ0_H,W
  subwf ToneQ_H,F
  btfsc TonePhase,0
  bsf STATUS,C
  btfss STATUS,C
  goto ToneDivRestore
  bsf ToneH,0
  goto ToneDivPad1
ToneDivPad1:
  goto ToneDivPad2
ToneDivPad2:
  goto ToneDivPad3
ToneDivPad3:
  goto ToneDivNext
ToneDivRestore:
  movf ToneQ0,W
  addwf ToneQ,F
  movf ToneQ0_H,W
  btfsc STATUS,C
  incfsz ToneQ0_H,W
  addwf ToneQ_H,F
  goto ToneDivNext
ToneDivNext:
  decfsz ToneBits,F
  goto ToneDivLoop

  ' ---- Sound or rest ------------------------------------------------------------
  ' ToneValue_H, free now, holds the phase mask: 1 toggles the pin, 0 keeps it low
  ' (a rest, timed with a half period of 1024 cycles).
  clrf TonePhase
  movf ToneQ0,W
  iorwf ToneQ0_H,W
  movlw 1
  btfss STATUS,Z
  goto ToneSoundPad1
  movwf TonePhase
  clrf ToneH
  movlw 4
  movwf ToneH_H
  clrf ToneH_U
  movlw 0
  goto ToneSounding
ToneSoundPad1:
  goto ToneSoundPad2
ToneSoundPad2:
  goto ToneSoundPad3
ToneSoundPad3:
  movlw 1
  goto ToneSounding
ToneSounding:
  movwf ToneValue_H

  ' ---- Budget less the set-up time ------------------------------------------------
  ' The set-up from the first line of the routine to the first half period, and the
  ' exit step of the loop, take 1245 cycles with the call; subtracting them makes the
  ' whole call last the requested time. A budget below that plays nothing.
  movlw 221
  subwf ToneR,F
  movlw 4
  btfss STATUS,C
  movlw 5
  subwf ToneR_H,F
  movlw 1
  btfss STATUS,C
  subwf ToneR_U,F
  btfss STATUS,C
  subwf ToneR_X,F
  btfss STATUS,C
  goto ToneDone

  ' ---- Delay of one half period: ToneH - 44 = 8 * ToneQ0 + ToneBits ---------------
  movlw 44
  subwf ToneH,W
  movwf ToneQ0
  movf ToneH_H,W
  movwf ToneQ0_H
  movf ToneH_U,W
  movwf ToneQ
  movlw 1
  btfss STATUS,C
  subwf ToneQ0_H,F
  btfss STATUS,C
  subwf ToneQ,F
  btfsc STATUS,C
  goto ToneSplit
  ' Too high: play the shortest half period, 44 cycles
  clrf ToneQ0
  clrf ToneQ0_H
  clrf ToneQ
  movlw 44
  movwf ToneH
  clrf ToneH_H
  clrf ToneH_U
ToneSplit:
  movf ToneQ0,W
  andlw 7
  movwf ToneBits
  bcf STATUS,C
  rrf ToneQ,F
  rrf ToneQ0_H,F
  rrf ToneQ0,F
  bcf STATUS,C
  rrf ToneQ,F
  rrf ToneQ0_H,F
  rrf ToneQ0,F
  bcf STATUS,C
  rrf ToneQ,F
  rrf ToneQ0_H,F
  rrf ToneQ0,F

  ' ---- The tone: one pass per half period, exactly ToneH cycles ------------------
ToneHalf:
  ' Budget: ToneR = ToneR - ToneH; stop when it would go below zero (15 cycles)
  movf ToneH,W
  subwf ToneR,F
  movf ToneH_H,W
  btfss STATUS,C
  incfsz ToneH_H,W
  subwf ToneR_H,F
  movf ToneH_U,W
  btfss STATUS,C
  incfsz ToneH_U,W
  subwf ToneR_U,F
  movlw 1
  btfss STATUS,C
  subwf ToneR_X,F
  btfss STATUS,C
  goto ToneEnd
  ' Edge: the pin changes 3 cycles into this block on both paths (6 cycles)
  btfsc TonePhase,0
  goto ToneLowEdge
  movlw 0
  set SoundOut 1
  goto ToneEdged
ToneLowEdge:
  set SoundOut 0
  goto ToneEdged
ToneEdged:
  movf ToneValue_H,W
  xorwf TonePhase,F
  ' Delay: 8 * ToneQ0 + 7 cycles, then ToneBits (0 to 7) more
  movf ToneQ0,W
  movwf ToneQ
  movf ToneQ0_H,W
  movwf ToneQ_H
ToneDelay:
  movlw 1
  subwf ToneQ,F
  btfss STATUS,C
  subwf ToneQ_H,F
  btfss STATUS,C
  goto ToneDelayed
  goto ToneDelay
ToneDelayed:
  btfsc ToneBits,0
  goto ToneBit0
ToneBit0:
  btfss ToneBits,1
  goto ToneBit1
  movlw 0
  goto ToneBit1
ToneBit1:
  btfss ToneBits,2
  goto ToneBit2
  movlw 0
  goto ToneBit2a
ToneBit2a:
  goto ToneBit2
ToneBit2:
  goto ToneHalf

  ' ---- The rest of the budget, less than a half period, with the pin low -----------
ToneEnd:
  movf ToneH,W
  addwf ToneR,F
  movf ToneH_H,W
  btfsc STATUS,C
  incfsz ToneH_H,W
  addwf ToneR_H,F
  movf ToneH_U,W
  btfsc STATUS,C
  incfsz ToneH_U,W
  addwf ToneR_U,F
  set SoundOut 0
  ' Delay of ToneR - 57 cycles (the fixed cost of this tail and the return) as
  ' 8 * ToneQ + ToneBits
  movlw 57
  subwf ToneR,W
  movwf ToneQ
  movf ToneR_H,W
  movwf ToneQ_H
  movf ToneR_U,W
  movwf ToneR_X
  movlw 1
  btfss STATUS,C
  subwf ToneQ_H,F
  btfss STATUS,C
  subwf ToneR_X,F
  btfss STATUS,C
  goto ToneDone
  movf ToneQ,W
  andlw 7
  movwf ToneBits
  bcf STATUS,C
  rrf ToneR_X,F
  rrf ToneQ_H,F
  rrf ToneQ,F
  bcf STATUS,C
  rrf ToneR_X,F
  rrf ToneQ_H,F
  rrf ToneQ,F
  bcf STATUS,C
  rrf ToneR_X,F
  rrf ToneQ_H,F
  rrf ToneQ,F
ToneTailDelay:
  movlw 1
  subwf ToneQ,F
  btfss STATUS,C
  subwf ToneQ_H,F
  btfss STATUS,C
  goto ToneTailDelayed
  goto ToneTailDelay
ToneTailDelayed:
  btfsc ToneBits,0
  goto ToneTailBit0
ToneTailBit0:
  btfss ToneBits,1
  goto ToneTailBit1
  movlw 0
  goto ToneTailBit1
ToneTailBit1:
  btfss ToneBits,2
  goto ToneTailBit2
  movlw 0
  goto ToneTailBit2a
ToneTailBit2a:
  goto ToneTailBit2
ToneTailBit2:
ToneDone:
end sub
