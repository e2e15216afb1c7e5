// Delay accuracy in gpsim: the generated delay routines and the lines of the WAIT pass,
// run in a hand-made frame, timed in instruction cycles at 4 and 20 MHz. Prints the
// measured time against the requested time (the figures kept in BENCHMARKS.md).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "compiler/commands/waits.h"
#include "compiler/passes.h"
#include "tests/commands_fixture.h"
#include "tests/commands_frame.h"

namespace kestrel {
namespace {

const std::set<std::string> kRoutines = {"Delay_US", "Delay_10US", "Delay_MS", "Delay_10MS",
                                         "Delay_S",  "Delay_M",    "Delay_H"};

// A frame holding the seven routines for the clock and the WAIT line compiled by the
// WAIT pass as its main program.
testing::Frame WaitFrame(float mhz, const std::string& waitLine) {
  CompilerState s;
  s.ChipMHz = mhz;
  AddDelayRoutines(s);
  testing::LoadProgram(s, {waitLine});
  CompileWaits(s);
  testing::Frame f;
  f.variables = {"SysWaitTempUS", "SysWaitTemp10US", "SysWaitTempMS", "SysWaitTemp10MS", "SysWaitTempS",
                 "SysWaitTempM",  "SysWaitTempH",    "DELAYTEMP",     "DELAYTEMP2",      "DELAYTEMP4"};
  f.main = testing::ProgramOf(s);
  for (int r = 1; r <= s.SubroutineCount; r++) {
    testing::Lines body;
    for (int i = ValInt(s.SubroutineTable(r, 2)); i <= ValInt(s.SubroutineTable(r, 3)); i++)
      body.push_back(s.SubroutineLines[i]);
    f.AddRoutine(s.SubroutineTable(r, 1), body);
  }
  return f;
}

// Cycles from reset to the end of the program, that is the whole WAIT statement.
long MeasureCycles(const testing::Frame& f) {
  bench::TempDir dir;
  std::string errors;
  std::string cod = testing::AssembleFrame(dir, f, kRoutines, errors);
  EXPECT_FALSE(cod.empty()) << errors;
  if (cod.empty()) return -1;
  std::string out = bench::Simulate(cod, {"break e BASPROGRAMEND", "break c 100000000", "run", "cycles"});
  return testing::CyclesIn(out);
}

// Cycle model of the routines: decfsz + goto loops take 3 cycles a turn and 2 for the
// last; a call and its return 4; loading a counter 2.
long MsCycles(const DelayCounts& c, long count) { return count * (c.msOuter * (3L * c.ms + 4) + 4) - 1; }
long CallMs(const DelayCounts& c, long count) { return MsCycles(c, count) + 4; }

struct Request {
  const char* line;
  double seconds;
  long (*model)(const DelayCounts&);
};

const Request kRequests[] = {
    {"WAIT 1 ms", 1e-3, [](const DelayCounts& c) { return 2 + CallMs(c, 1); }},
    {"WAIT 100 ms", 0.1, [](const DelayCounts& c) { return 2 + CallMs(c, 100); }},
    {"WAIT 1 s", 1.0,
     [](const DelayCounts& c) { return 2 + 4 + (2 + 10 * (2 + CallMs(c, 100) + 3) - 1 + 3) - 1; }},
    // The count is scaled to the loop turn: 7 turns of 13 cycles at 4 MHz, 10 of 52 at 20.
    {"WAIT 10 10us", 100e-6,
     [](const DelayCounts& c) { return 2 + 4 + (c.tenUs < 10 ? 7 : 10) * (3L * c.tenUs + 4) - 1; }},
};

TEST(DelayTiming, MeasuredCyclesMatchTheLoopCountsAt4And20MHz) {
  std::printf("\n%-14s %6s %14s %14s %12s %8s\n", "WAIT", "MHz", "requested", "measured", "cycles", "error");
  for (float mhz : {4.0f, 20.0f}) {
    const DelayCounts counts = DelayCountsFor(mhz);
    for (const Request& r : kRequests) {
      long cycles = MeasureCycles(WaitFrame(mhz, r.line));
      ASSERT_GT(cycles, 0) << r.line;
      EXPECT_EQ(cycles, r.model(counts)) << r.line << " at " << mhz << " MHz";
      double measured = cycles * 4.0 / (mhz * 1e6);
      double error = (measured - r.seconds) / r.seconds;
      std::printf("%-14s %6g %12.6f s %12.6f s %12ld %+7.2f%%\n", r.line, mhz, r.seconds, measured, cycles,
                  error * 100);
      // The ms routines always wait at least the time asked for; a constant 10us count
      // comes as close as the loop turn allows, either side.
      if (r.seconds >= 1e-3) {
        EXPECT_GE(error, 0) << r.line << " at " << mhz << " MHz";
      }
      EXPECT_LT(std::abs(error), 0.06) << r.line << " at " << mhz << " MHz";
    }
  }
}

// Delay_US: one turn is 3 + n cycles, 1 us at 16 MHz and above, so a constant count is
// kept there; at 4 MHz a turn is 3 us and the count is scaled to a third.
TEST(DelayTiming, MicrosecondCountScaledAt4MHz) {
  long cycles = MeasureCycles(WaitFrame(4, "WAIT 200 us"));
  EXPECT_EQ(cycles, 2 + 4 + 65L * 3 - 1);  // 65 turns: 200 cycles
}

// Delay_US: one count is 4 + n cycles a turn, 1 us at 16 MHz and above.
TEST(DelayTiming, MicrosecondRoutineAt20MHz) {
  long cycles = MeasureCycles(WaitFrame(20, "WAIT 200 us"));
  const DelayCounts c = DelayCountsFor(20);
  EXPECT_EQ(cycles, 2 + 4 + 200L * (c.us + 3) - 1);
  double measured = cycles * 4.0 / 20e6;
  EXPECT_NEAR(measured, 200e-6, 200e-6 * 0.02);
}

}  // namespace
}  // namespace kestrel
