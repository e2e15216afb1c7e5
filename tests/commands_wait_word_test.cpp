// WAIT with a 16-bit length, run in gpsim: the whole value is waited, a zero low byte
// adds nothing and a zero word waits not at all; a byte variable keeps 0 = 256 units.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/bench.h"

namespace {

// One millisecond at 4 MHz is 1000 cycles, and Delay_MS lasts that to the cycle.
constexpr long kCyclesPerMs = 1000;

struct WordWait {
  const char* setup;  // BASIC lines before the WAIT
  const char* wait;
  long ms;            // the time the WAIT must take
};

TEST(WaitWordLength, WaitsTheWholeValueAt4MHz) {
  const WordWait cases[] = {
      {"DIM LEN AS WORD\nLEN = 300\n", "WAIT LEN MS", 300},
      {"DIM LEN AS WORD\nLEN = 256\n", "WAIT LEN MS", 256},   // low byte 0: no extra 256
      {"DIM LEN AS WORD\nLEN = 511\n", "WAIT LEN MS", 511},
      {"DIM LEN AS WORD\nLEN = 0\n", "WAIT LEN MS", 0},       // no wait at all
      {"DIM LEN AS WORD\nLEN = 299\n", "WAIT LEN + 1 MS", 300},
      {"X = 100\n", "WAIT X + 200 MS", 300},             // a byte sum past 255
      {"X = 0\n", "WAIT X MS", 256},                      // a byte variable: 0 is 256 units
      {"X = 44\n", "WAIT X MS", 44},
  };
  for (const WordWait& c : cases) {
    bench::TempDir dir;
    const std::string head = std::string("#CHIP 16F84, 4\n") + c.setup;
    bench::SimOptions options;
    options.cycleLimit = 3000000;
    bench::Run without = bench::CompileAndSimulate(dir, head, options);
    ASSERT_TRUE(without.Built()) << without.Diagnosis();
    bench::TempDir dir2;
    bench::Run with = bench::CompileAndSimulate(dir2, head + c.wait + "\n", options);
    ASSERT_TRUE(with.Built()) << c.wait << "\n" << with.Diagnosis();
    EXPECT_TRUE(with.CompiledCleanly()) << with.compilation.errorLog;
    ASSERT_TRUE(with.sim.reachedEnd) << c.wait;
    const long waited = with.sim.cycles - without.sim.cycles;
    const long expected = c.ms * kCyclesPerMs;
    std::printf("%-16s %9ld cycles, %ld ms = %ld cycles\n", c.wait, waited, c.ms, expected);
    // The code around the calls costs a few dozen cycles at most.
    EXPECT_GE(waited, expected) << c.setup << c.wait;
    EXPECT_LE(waited, expected + 60) << c.setup << c.wait;
  }
}

}  // namespace
