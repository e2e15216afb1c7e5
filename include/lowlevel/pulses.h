' Pulses: the length of a pulse on a pin, and the number of pulses in a time.
'
'   PulseIn level, W         waits for a pulse of the level (1: high, 0: low) on the
'                            pin and puts its length into the variable W, in units of
'                            10 instruction cycles (10 us at 4 MHz, 2 us at 20 MHz),
'                            from the edge that starts it to the edge that ends it
'   PulseCount length, N     counts the rising edges on the pin during length ms into
'                            the variable N
'
' The pin is bit PulseBit of the port PulsePort, PORTB.0 unless the program defines
' others (#define PulsePort PORTA and #define PulseBit 4 for RA4; GPIO.0 on the 8-pin
' chips); the routines make it an input. Both results are words (a byte variable gets
' the low byte). A pulse of the level
' that is already going when PulseIn starts is not measured: its end is waited for
' first. PulseIn gives 0 when the pin does not change for 65535 units while it waits
' for the pulse to begin or to end. PulseCount samples the pin every 10 instruction
' cycles, so it sees pulses that are at least that long high and low (up to 50 kHz at
' 4 MHz); the loop around the samples is counted in the time.
' The counting loops are exact when the routines' variables lie in bank 0, as they do
' unless the program fills bank 0 with its own.

#ifdef CHIPNAME 12F629, 12F675, 12F683, 12F635, 12F615, 12F609
#define PulsePort GPIO
#endif
#define PulsePort PORTB
#define PulseBit 0
#define PulsePin PulsePort.PulseBit

' Samples of PulseCount in a millisecond, in passes of at most 250: the cycles of a
' millisecond, less those of the loop around the samples (PulseMsCycles for the
' millisecond, PulsePassCycles for each pass, measured), 10 a sample.
#script
PulseMsCycles = 51
PulsePassCycles = 17
PulsePasses = 1
PulsePassSamples = 1
' Without a clock (a program whose #chip line gives none) there is nothing to work out.
IF ChipMHz > 0 THEN
  PulsePasses = int((ChipMHz * 25 + 249) / 250)
  PulsePassSamples = int((ChipMHz * 250 - PulseMsCycles - PulsePassCycles * (PulsePasses - 1)) / (10 * PulsePasses) + 0.5)
END IF
#endscript

sub PulseIn(PulseLevel, PulseWidth AS WORD)
  DIR PulsePin IN
  PulseWidth = 0
  ' First a pulse of the level that is going on now ends (a wait only), then the
  ' other level is waited out and the pulse counted.
  PulseOnlyWait = 1
  IF PulseLevel = 0 THEN
    PulseWhileLow 0
    IF PulseTicks = 0 THEN EXIT SUB
    PulseOnlyWait = 0
    PulseWhileHigh 0
    PulseWidth = PulseTicks
    EXIT SUB
  END IF
  PulseWhileHigh 0
  IF PulseTicks = 0 THEN EXIT SUB
  PulseOnlyWait = 0
  PulseWhileLow 0
  PulseWidth = PulseTicks
end sub

' PulseWhileHigh 0 waits while the pin is high, then (unless PulseOnlyWait is 1) counts in
' PulseTicks the steps of 10 cycles while it is low; PulseWhileLow the other way round.
' A wait or count of 65535 steps leaves 0 in PulseTicks. The count goes on from the
' step that saw the edge, 8 cycles in all, so it begins at 1. Both ways through each
' increment take 5 cycles.
sub PulseWhileHigh(#NR PulseTicks AS WORD)
PulseHighWait:
  incfsz PulseTicks,F
  goto PulseHighWaitSame
  incfsz PulseTicks_H,F
  goto PulseHighWaitTest
  goto PulseHighOut
PulseHighWaitSame:
  goto PulseHighWaitTest
PulseHighWaitTest:
  nop
  nop
  btfsc PulsePort,PulseBit
  goto PulseHighWait
  btfsc PulseOnlyWait,0
  goto PulseHighDone
  movlw 1
  movwf PulseTicks
  clrf PulseTicks_H
  goto PulseLowCount
PulseLowCount:
  incfsz PulseTicks,F
  goto PulseLowCountSame
  incfsz PulseTicks_H,F
  goto PulseLowCountTest
  goto PulseHighOut
PulseLowCountSame:
  goto PulseLowCountTest
PulseLowCountTest:
  nop
  nop
  btfss PulsePort,PulseBit
  goto PulseLowCount
  goto PulseHighDone
PulseHighOut:
  clrf PulseTicks
  clrf PulseTicks_H
PulseHighDone:
end sub

sub PulseWhileLow(#NR PulseTicks AS WORD)
PulseLowWait:
  incfsz PulseTicks,F
  goto PulseLowWaitSame
  incfsz PulseTicks_H,F
  goto PulseLowWaitTest
  goto PulseLowOut
PulseLowWaitSame:
  goto PulseLowWaitTest
PulseLowWaitTest:
  nop
  nop
  btfss PulsePort,PulseBit
  goto PulseLowWait
  btfsc PulseOnlyWait,0
  goto PulseLowDone
  movlw 1
  movwf PulseTicks
  clrf PulseTicks_H
  goto PulseHighCount
PulseHighCount:
  incfsz PulseTicks,F
  goto PulseHighCountSame
  incfsz PulseTicks_H,F
  goto PulseHighCountTest
  goto PulseLowOut
PulseHighCountSame:
  goto PulseHighCountTest
PulseHighCountTest:
  nop
  nop
  btfsc PulsePort,PulseBit
  goto PulseHighCount
  goto PulseLowDone
PulseLowOut:
  clrf PulseTicks
  clrf PulseTicks_H
PulseLowDone:
end sub

sub PulseCount(PulseLength AS WORD, PulseEdgeCount AS WORD)
  PulseCountFor PulseLength
  PulseEdgeCount = PulseEdges
end sub

' Counts into the word PulseEdges for PulseMsLeft milliseconds.
sub PulseCountFor(#NR PulseMsLeft AS WORD)
  DIR PulsePin IN
  PulseEdges = 0
  PulseEdges_H = 0
  PulseLast = 0
  IF PulsePin = 1 THEN PulseLast = 1
  DO WHILE PulseMsLeft > 0
    FOR PulsePass = 1 TO PulsePasses
      PulsePassEdges = 0
      PulseSamples = PulsePassSamples
      ' 10 cycles a sample: W = 1 - the last level, AND the new one, is 1 at a rising
      ' edge and is added to the count.
PulseSample:
      movf PulseLast,W
      clrf PulseLast
      btfsc PulsePort,PulseBit
      incf PulseLast,F
      xorlw 1
      andwf PulseLast,W
      addwf PulsePassEdges,F
      decfsz PulseSamples,F
      goto PulseSample
      ' PulseEdges (two bytes) += PulsePassEdges
      movf PulsePassEdges,W
      addwf PulseEdges,F
      btfsc STATUS,C
      incf PulseEdges_H,F
    NEXT
    PulseMsLeft = PulseMsLeft - 1
  LOOP
end sub
