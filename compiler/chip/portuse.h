// Which ports a program can reach, as the start-up code asks it when optimising: it then
// makes digital only the pins of those ports.
#pragma once

#include <set>
#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

struct PortUse {
  // Every port, and every analog or comparator setting the start-up code makes: the
  // program names FSR or INDF itself, an address in an assembler line, an A/D or
  // comparator register, or a register that may take over pins.
  bool everyPort = false;
  std::set<char> ports;  // the letters of the PORTx, TRISx and LATx it names (GPIO: 'A')
  // The peripherals with pins of their own whose registers it names (PinPeripheral):
  // their ports count as used where the chip's table knows them, else every port.
  std::set<std::string> peripherals;

  static PortUse Every() { return PortUse{true, {}, {}}; }
};

// The ports of the program's lines as generated (the library's included), read before
// the bank selection: the registers they name, and in the program's own source files
// (not the library's) the FSR and INDF names it writes itself.
PortUse FindPortUse(const CompilerState& s);

}  // namespace kestrel
