// The compiler's part of the hardware library (include/lowlevel/serial.h, adc.h,
// eeprom.h, pwm.h): the baud rate of SerialStart worked out from the clock, the set-up
// of constant PWM and ADC arguments, the compact routines used when optimising, and the
// check that the chip has the peripheral of each library routine the program uses.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// The USART's baud rate set-up for a clock: the SPBRG value and the BRGH bit (TXSTA bit
// 2) that come closest to the rate asked for, and how far off that is.
struct BaudSetting {
  int spbrg = 0;
  bool highSpeed = false;
  double actual = 0;  // the rate the setting gives
  double error = 0;   // |actual - asked| / asked
};
BaudSetting ChooseBaud(double clockMHz, double baud);

// SERIALSTART baud (in the main program and in SUBs): the baud must be a constant and
// be met within 2 % at the #CHIP clock; the line becomes a call of the library's
// SysSerialStart with the SPBRG value and the TXSTA bits. When optimising, a program
// with up to three SerialStarts has the pins, SPBRG, TXSTA and RCSTA written in place
// instead, and on a chip with a USART the program's SerialPrintNumber and SerialNewLine
// call the library's compact forms (SysSerialPrintWord, SysSerialNewLine). Runs before
// the usage analysis.
void CompileSerialStarts(CompilerState& s);

// PR2 and the T2CON value (Timer2 on, its prescaler) of a PWM frequency, as PWMStart
// (include/lowlevel/pwm.h) works them out at run time from the instruction cycles in a
// second.
struct PwmPeriod {
  int pr2 = 0;
  int t2con = 4;
};
PwmPeriod ChoosePwmPeriod(long cyclesPerSecond, int frequency);

// When optimising: PWMSTART channel, frequency with both constant (and the chip having
// the channel's module) has PR2 and T2CON worked out here, so that the run-time division
// is left out: it writes them in place and sets a duty of 0 (in a program with up to
// three PWMStarts), or calls the library's SysPWMPeriod with them. PWMDUTY of such a
// constant channel calls the channel's own SysPWMDuty1 or SysPWMDuty2. Runs before the
// usage analysis.
void CompilePwmStarts(CompilerState& s);

// When optimising, on the chips whose ADCON1 chooses groups of analog pins (the
// 16F87x(A)): ADCRead8(channel) with a constant channel in the program's own lines
// becomes the library's SysADCRead8Fixed with ADCON1 and ADCON0 worked out here, so that
// the channel's set-up is not computed at run time; NAME = ADCRead8(channel) writes
// them in place, calls SysADCGo and assigns ADRESH. Runs before the functions are
// compiled.
void CompileConstantAdcReads(CompilerState& s);

// Part of the usage analysis, once the routines are known: a routine of the library that needs a peripheral the chip
// lacks (a USART for Serial..., an analog-to-digital converter for ADC..., data EEPROM
// for EEPROM...) is reported once per peripheral, at the first line that uses it, and
// left out of the program with the routines it calls.
void CheckHardwareRoutines(CompilerState& s);

}  // namespace kestrel
