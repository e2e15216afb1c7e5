// Constant us and 10us waits, run in gpsim: they lie in place and last the time asked
// for to the cycle at 4 and 20 MHz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/bench.h"

namespace {

// Cycles of a program's run to its end; -1 when it did not build or finish.
long RunCycles(const std::string& source) {
  bench::TempDir dir;
  bench::Run r = bench::CompileAndSimulate(dir, source);
  EXPECT_TRUE(r.Built()) << source << r.Diagnosis();
  EXPECT_TRUE(r.CompiledCleanly()) << source << r.compilation.errorLog;
  EXPECT_TRUE(r.sim.reachedEnd) << source;
  return r.Built() && r.sim.reachedEnd ? r.sim.cycles : -1;
}

struct ShortWait {
  const char* wait;
  double us;
};

TEST(WaitMicroseconds, ConstantLengthsCloseToTheRequestAt4And20MHz) {
  const ShortWait waits[] = {{"WAIT 100 us", 100}, {"WAIT 1000 us", 1000}, {"WAIT 300 us", 300},
                             {"WAIT 5 10us", 50},  {"WAIT 50 10us", 500},  {"WAIT 10 10us", 100}};
  for (int mhz : {4, 20}) {
    const std::string head = "#CHIP 16F84, " + std::to_string(mhz) + "\n";
    const long base = RunCycles(head);
    ASSERT_GE(base, 0);  // an empty program ends at the reset address, at cycle 0
    for (const ShortWait& w : waits) {
      const long cycles = RunCycles(head + w.wait + "\n") - base;
      const double wanted = w.us * mhz / 4;
      const double error = (cycles - wanted) / wanted;
      std::printf("%-14s %3d MHz %8.0f cycles wanted %8ld measured %+6.2f%%\n", w.wait, mhz, wanted, cycles,
                  error * 100);
      EXPECT_LE(std::abs(cycles - wanted), 1.0)
          << w.wait << " at " << mhz << " MHz";
    }
  }
}

}  // namespace
