' Kestrel low-level library: the analog-to-digital converter.
'
'   X = ADCRead8(channel)          the voltage on analog channel (AN0 = 0, ...) as 0 to
'                                  255 of the supply voltage (the top 8 bits)
'   ADCRead10 channel, READING     the same as 0 to 1023 into the word variable READING
'
' Each read sets the channel's pin up as an analog input (the start-up code makes every
' pin digital), selects the channel, waits 20 us for the input to settle (the
' acquisition time), converts and waits for the result. The conversion clock is the
' fastest the data sheets allow at the #CHIP clock (Fosc/8 up to 5 MHz, Fosc/32 up to
' 20 MHz, Fosc/64 above); the reference is the supply voltage. The pin must be an
' input, as it is after reset. A chip without a converter gets an error at the first
' line that uses one of these.
'
' How a channel is made analog differs between chips:
' - 16F87x and 16F87xA (ADCON1 chooses groups of pins): channel 0 alone makes only AN0
'   analog; channel 1 or 3 makes AN0, AN1 and AN3 analog; 2 or 4 makes AN0 to AN4
'   analog; 5 to 7 make all eight analog. The other pins stay digital.
' - 16F88, 12F675, 12F683, 16F676, 16F88x, 16F677/685/687/689/690 (ANSEL and ANSELH,
'   one bit a pin): the channel's pin is made analog and stays so; the others are left
'   as they are.

#script
SysADCCon0Clock = 64
SysADCCon1Clock = 0
SysADCAnselClock = 16
IF CHIPMHZ > 5 THEN
SysADCCon0Clock = 128
SysADCAnselClock = 32
END IF
IF CHIPMHZ > 20 THEN
SysADCCon1Clock = 64
SysADCAnselClock = 96
END IF
#endscript

#IFDEF CHIPNAME 16F870, 16F871, 16F872, 16F873, 16F874, 16F876, 16F877, 16F873A, 16F874A, 16F876A, 16F877A
#define SysADCGoBit 2
#define SysADCGroups
#ENDIF
#IFDEF CHIPNAME 16F88
#define SysADCGoBit 2
#define SysADCAnsel
#define SysADCPinBits
#ENDIF
#IFDEF CHIPNAME 12F675, 12F683, 16F676
#define SysADCGoBit 1
#define SysADCSmall
#define SysADCPinBits
#ENDIF
#IFDEF CHIPNAME 16F882, 16F883, 16F884, 16F886, 16F887
#define SysADCGoBit 1
#define SysADCWide
#define SysADCPinBits
#define SysADCHigh
#ENDIF
#IFDEF CHIPNAME 16F677, 16F685, 16F687, 16F689, 16F690
#define SysADCGoBit 1
#define SysADCWideSmall
#define SysADCPinBits
#define SysADCHigh
#ENDIF

FUNCTION ADCRead8(SysADCChannel)
  SysADCConvert SysADCChannel, 0
  ADCRead8 = ADRESH
END FUNCTION

SUB ADCRead10(SysADCChannel, SysADCResult AS WORD)
  SysADCConvert SysADCChannel, 128
  ' The low byte first: a byte assigned to the word clears its high byte.
  SysADCResult = ADRESL
  SysADCResult_H = ADRESH
END SUB

SUB SysADCConvert(#NR SysADCInput, SysADCRight)
  ' SysADCRight is 128 for a right-justified result (10 bits in ADRESH:ADRESL), 0 for
  ' a left-justified one (the top 8 bits in ADRESH). SysADCSelect is the channel moved
  ' up to the CHS bits of ADCON0 (by additions: a multiplication would pull in its
  ' routine).
  SysADCSelect = SysADCInput + SysADCInput
  SysADCSelect = SysADCSelect + SysADCSelect
#IFDEF SysADCGroups
  SysADCSelect = SysADCSelect + SysADCSelect
  SysADCPins = 0
  IF SysADCInput = 0 THEN SysADCPins = 14
  IF SysADCInput = 1 THEN SysADCPins = 4
  IF SysADCInput = 3 THEN SysADCPins = 4
  IF SysADCInput = 2 THEN SysADCPins = 2
  IF SysADCInput = 4 THEN SysADCPins = 2
  ADCON1 = SysADCPins + SysADCRight + SysADCCon1Clock
  ADCON0 = SysADCSelect + SysADCCon0Clock + 1
#ENDIF
#IFDEF SysADCAnsel
  SysADCSelect = SysADCSelect + SysADCSelect
  SysADCAnalog
  ANSEL = ANSEL OR SysADCMask
  ADCON1 = SysADCRight + SysADCCon1Clock
  ADCON0 = SysADCSelect + SysADCCon0Clock + 1
#ENDIF
#IFDEF SysADCSmall
  SysADCAnalog
  ANSEL = (ANSEL AND 15) OR SysADCMask OR SysADCAnselClock
  ADCON0 = SysADCSelect + SysADCRight + 1
#ENDIF
#IFDEF SysADCWide
  SysADCHighPins
  ADCON1 = SysADCRight
  ADCON0 = SysADCSelect + SysADCCon0Clock + 1
#ENDIF
#IFDEF SysADCWideSmall
  SysADCHighPins
  ADCON1 = SysADCAnselClock
  ADCON0 = SysADCSelect + SysADCRight + 1
#ENDIF
  WAIT 20 us
  bsf ADCON0,SysADCGoBit
SysADCConverting:
  btfsc ADCON0,SysADCGoBit
  goto SysADCConverting
END SUB

SUB SysADCHighPins
  ' AN0 to AN7 are bits of ANSEL, AN8 onwards bits of ANSELH. (The usage analysis sees
  ' the calls of every chip's block, so the body exists only on the chips with ANSELH.)
#IFDEF SysADCHigh
  SysADCAnalog
  IF SysADCInput < 8 THEN ANSEL = ANSEL OR SysADCMask
  IF SysADCInput > 7 THEN ANSELH = ANSELH OR SysADCMask
#ENDIF
END SUB

SUB SysADCAnalog
  ' SysADCMask: the ANSEL (or ANSELH) bit of channel SysADCInput; empty on the chips
  ' without ANSEL, which the usage analysis still sees call it.
#IFDEF SysADCPinBits
  SysADCMask = 1
  SysADCCount = SysADCInput AND 7
  DO WHILE SysADCCount > 0
    SysADCMask = SysADCMask + SysADCMask
    SysADCCount = SysADCCount - 1
  LOOP
#ENDIF
END SUB

FUNCTION SysADCRead8Fixed(SysADCSetup1, SysADCSetup0)
  ' ADCRead8 of a constant channel becomes this call when optimising, on the chips whose
  ' ADCON1 chooses groups of pins, with ADCON1 and ADCON0 worked out by the compiler as
  ' SysADCConvert would.
  ADCON1 = SysADCSetup1
  ADCON0 = SysADCSetup0
  WAIT 20 us
  bsf ADCON0,SysADCGoBit
SysADCFixedConverting:
  btfsc ADCON0,SysADCGoBit
  goto SysADCFixedConverting
  SysADCRead8Fixed = ADRESH
END FUNCTION

SUB SysADCGo
  ' X = ADCRead8(channel) of a constant channel becomes ADCON1 and ADCON0 written in
  ' place, this call and X = ADRESH when optimising, on the chips whose ADCON1 chooses
  ' groups of pins: the acquisition time, then the conversion.
  WAIT 20 us
  bsf ADCON0,SysADCGoBit
SysADCGoConverting:
  btfsc ADCON0,SysADCGoBit
  goto SysADCGoConverting
END SUB
