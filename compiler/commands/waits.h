// The loop counts of the generated delay routines.
#pragma once

#include <string>

namespace kestrel {

struct DelayCounts {
  int us = 0;        // nops in Delay_US
  int tenUs = 1;     // DELAYTEMP in Delay_10US
  int ms = 1;        // DELAYTEMP in Delay_MS
  int msOuter = 10;  // DELAYTEMP2 in Delay_MS
};

// The counts for a clock of mhz MHz, before any limit to a byte.
DelayCounts DelayCountsFor(double mhz);

// Cycles of one turn of the loop of Delay_US or Delay_10US at the clock (0 for any
// other routine or an unknown clock): what one unit more or less of a constant wait
// changes.
long DelayTurnCycles(double mhz, const std::string& routine);

}  // namespace kestrel
