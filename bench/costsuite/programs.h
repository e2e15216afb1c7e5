// The code-cost suite: typical small programs, each written in BASIC (<name>.bas) and
// by hand in PIC assembler (<name>.asm) in this folder, for the PIC16F877A at 4 MHz.
// Both versions end at the label BASPROGRAMEND; the cycles from reset to it and the
// program words are what kestrel_benchmark --costsuite compares, and
// tests/costsuite_test.cpp checks that every version leaves the same end state.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace costsuite {

struct Program {
  std::string name;                // file stem: <name>.bas and <name>.asm
  std::string title;               // what it does, for the table
  std::vector<std::string> setup;  // gpsim command lines after load: stimuli, voltages
  long cycleLimit;                 // the end comes well before this
  bool waits;                      // its time is set by delays, the USART or a timer
};

// The programs of the suite, in the order of the table.
const std::vector<Program>& Programs();

// The gpsim lines that hold AN0 (RA0) of the PIC16F877A at a voltage, through 100 ohms.
std::vector<std::string> AnalogInput(double volts);

// The cycles at which the button of the debounce program (RB0) changes level, starting
// low: glitches too short to count as well as bouncing presses.
std::vector<std::pair<long, int>> ButtonEdges();

// The program words of a gpasm listing ("Program Memory Words Used"; the configuration
// word is not one); -1 when the listing has no such line.
long ListedWords(const std::string& listing);

}  // namespace costsuite
