// The loop counts of the generated delay routines.
#pragma once

namespace kestrel {

struct DelayCounts {
  int us = 0;        // nops in Delay_US
  int tenUs = 1;     // DELAYTEMP in Delay_10US
  int ms = 1;        // DELAYTEMP in Delay_MS
  int msOuter = 10;  // DELAYTEMP2 in Delay_MS
};

// The counts for a clock of mhz MHz, before any limit to a byte.
DelayCounts DelayCountsFor(double mhz);

}  // namespace kestrel
