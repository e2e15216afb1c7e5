// Constant us and 10us waits at slow clocks, run in gpsim: the count is scaled to the
// routine's loop turn, so the WAIT lasts close to the time asked for at 4 and 20 MHz.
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
  long turnAt4, turnAt20;  // cycles of one loop turn of the routine
};

TEST(WaitMicroseconds, ConstantLengthsCloseToTheRequestAt4And20MHz) {
  const ShortWait waits[] = {{"WAIT 100 us", 100, 3, 5},   {"WAIT 1000 us", 1000, 3, 5},
                             {"WAIT 300 us", 300, 3, 5},   {"WAIT 5 10us", 50, 13, 52},
                             {"WAIT 50 10us", 500, 13, 52}, {"WAIT 10 10us", 100, 13, 52}};
  for (int mhz : {4, 20}) {
    const std::string head = "#CHIP 16F84, " + std::to_string(mhz) + "\n";
    const long base = RunCycles(head);
    ASSERT_GT(base, 0);
    for (const ShortWait& w : waits) {
      const long cycles = RunCycles(head + w.wait + "\n") - base;
      const double wanted = w.us * mhz / 4;
      const double error = (cycles - wanted) / wanted;
      std::printf("%-14s %3d MHz %8.0f cycles wanted %8ld measured %+6.2f%%\n", w.wait, mhz, wanted, cycles,
                  error * 100);
      // Within 5 %, or 10 cycles for the shortest waits, or else half a loop turn: the
      // closest the routine can come (WAIT 5 10us at 20 MHz: turns of 52 cycles for 50).
      const double halfTurn = (mhz == 4 ? w.turnAt4 : w.turnAt20) / 2.0;
      EXPECT_LE(std::abs(cycles - wanted), std::max({10.0, wanted * 0.05, halfTurn}))
          << w.wait << " at " << mhz << " MHz";
    }
  }
}

}  // namespace
