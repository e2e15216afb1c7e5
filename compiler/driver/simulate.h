// The desktop run (kestrel --run): the assembled program runs in gpsim, which reports
// the variables and pins at its end, or the first ASSERT that failed.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// An input pin driven during the run, from a comment line of the program:
//   'run: pin PORTB.0 = 1 at 3000, 0 at 5000
// (the pin starts at 0; each level holds from its cycle on).
struct PinStimulus {
  std::string pin;                            // gpsim's name: "portb0", "gpio2"
  std::vector<std::pair<long, int>> changes;  // (cycle, level)
};

struct RunSettings {
  long cycleLimit = 10000000;  // 'run: cycles N
  std::vector<PinStimulus> stimuli;
  std::vector<std::string> faults;  // run: lines that could not be read
};

// The 'run: lines of a program's text.
RunSettings ReadRunSettings(const std::vector<std::string>& sourceLines);

// Runs the program assembled at s.HexPath in gpsim and prints what it left; returns the
// process's exit status: 0 when it ended (or ran to the cycle limit) with every ASSERT
// true, 1 after a failed ASSERT or when it could not be run.
int RunProgramInSimulator(CompilerState& s);

}  // namespace kestrel
