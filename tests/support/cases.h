// Simulation cases: a BASIC program with its expected results written in comment lines
// that begin with '@. Every file under tests/cases/ (any depth) ending in .bas is one
// CTest test, named Cases/SimulationCase.Runs/<path>, e.g. chip_pic16f84_bas.
//
//   '@expect COUNTER = 7            byte variable (by its equ line, also NAME? for a
//                                   name the include file or gpasm uses), special register
//                                   (PORTB, TRISB, STATUS ...) or W; values are decimal,
//                                   0x.. hexadecimal or 0b.. binary
//   '@expect word COUNTER = 263     word variable: COUNTER + 256 * COUNTER_H
//   '@expect integer T = -5         INTEGER variable: T and T_H, signed
//   '@expect long L = 70000         LONG variable: L, L_H, L_U and L_E
//   '@expect PORTB.7 = 1            one bit of a variable or register (a port pin)
//   '@expect cycles <= 40           the cycle count when the run stopped (= < <= > >= <>)
//   '@expect writes PORTB = 15 143  the values written to a register, in order
//   '@expect noend                  the run is not expected to reach BASPROGRAMEND
//   '@expect asm TEXT               the .asm file holds TEXT (blanks and tabs alike)
//   '@expect error TEXT             ERRORS.TXT has a line containing TEXT; without any
//                                   other expectation nothing is assembled or run
//   '@expect warning TEXT           ERRORS.TXT has a warning line containing TEXT; the
//                                   compilation succeeds all the same, and the program
//                                   is assembled and run
//   '@cycles 5000                   cycle limit (default 2000000)
//   '@processor p16f84              gpsim model, when not the program's own chip
//   '@script LINE                   a gpsim command run before the program starts,
//                                   such as the lines of a pin stimulus
//   '@drive portb0 500=1 900=0 period 1000 initial 0
//                                   drives an input pin: level changes at these cycles,
//                                   repeated every period cycles (period, initial optional)
//   '@switches /O:OTHER.ASM         extra kestrel switches
//   '@serial portc6 9600            a gpsim usart module listens on the pin at that baud
//                                   (the clock of the #CHIP line sets gpsim's frequency)
//   '@expect serial "Hi 42\r\n"     the bytes it received, exactly (\r \n \t \\ \" \xNN)
//   '@serialsend portc7 9600 5000 "AB" [every 8000]
//                                   drives the pin with these bytes as 8N1 frames at that
//                                   baud, the first start bit at cycle 5000, one byte
//                                   after another with one bit time of idle between (or
//                                   each start bit 8000 cycles after the one before)
//
// Without '@expect error the compilation must leave no errors, and without '@expect
// noend the program must reach BASPROGRAMEND. A line beginning '@ that is none of these
// makes the case fail, so that a misspelt expectation is never silently ignored.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/bench.h"

namespace bench {

struct Expectation {
  enum Kind { kValue, kWord, kInteger, kLong, kBit, kCycles, kWrites, kError, kAsm, kWarning, kSerial } kind = kValue;
  std::string name;        // variable, register or logged register
  int bit = -1;            // kBit
  std::string op = "=";    // comparison for kValue, kWord, kBit, kCycles
  long value = 0;
  std::vector<int> values; // kWrites
  std::string text;        // kError, kAsm, kWarning, kSerial
  std::string line;        // the line as written, for messages
};

struct SimulationCase {
  std::string source;
  std::vector<Expectation> expectations;
  bool expectEnd = true;
  SimOptions options;
  std::string switches;
  std::vector<std::string> problems;  // lines that could not be read
  // Further files written beside prog.bas before compiling (name, content), such as the
  // files that the program includes.
  std::vector<std::pair<std::string, std::string>> files;
  // gpasm's warnings count as failures, except the one about the letter case of the
  // include file's name, and so does its message about code crossing a page boundary.
  bool noAssemblerWarnings = false;
};

SimulationCase ParseCase(const std::string& source);

// Compiles and runs a case; returns one message per unmet expectation (empty: passed).
std::vector<std::string> CheckCase(const SimulationCase& c);

}  // namespace bench
