// The start-up code: what the program runs at reset before its own lines, so that every
// pin is a digital input or output until the program says otherwise.
#pragma once

#include <string>
#include <vector>

#include "compiler/chip/chipmodel.h"
#include "compiler/chip/portuse.h"

namespace kestrel {

// The assembly lines (not yet formatted) that load the factory oscillator calibration,
// turn the comparators off and make the analog inputs digital, as far as the chip has
// each; they leave bank 0 selected. Empty for a chip with none of these.
std::vector<std::string> StartupLines(const ChipModel& chip);
// The same, with only the comparator and analog writes that reach a pin of the ports the
// program uses (as the chip's table of them says; all of them on a chip it does not list,
// as soon as one port is used). The calibration stays.
std::vector<std::string> StartupLines(const ChipModel& chip, const std::string& chipName, const PortUse& use);

// The address of the word the start-up code calls for the factory calibration of the
// internal oscillator (a retlw the chip is shipped with), -1 when it loads none.
int CalibrationWord(const ChipModel& chip);

}  // namespace kestrel
