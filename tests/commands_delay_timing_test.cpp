// Delay accuracy in gpsim: programs compiled by kestrel that set a pin, wait and clear it
// again, at 1, 4, 8, 16 and 20 MHz and at a 3.579545 MHz crystal. The cycles between
// the two writes to the port are the WAIT's (or the PULSEOUT's pulse). Prints the table
// kept in BENCHMARKS.md.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/commands/delays.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

// Cycles from the first write of PORTB to the last, less the writing instruction's own:
// what the lines between two writes take. -1 when the program did not run.
long PulseCycles(double mhz, const std::string& lines, long cycleLimit, const std::string& switches = "") {
  char clock[32];
  std::snprintf(clock, sizeof clock, "%g", mhz);
  bench::TempDir dir;
  bench::SimOptions options;
  options.cycleLimit = cycleLimit;
  options.logWrites = {"portb"};
  bench::Run r = bench::CompileAndSimulate(dir, "#chip 16F84, " + std::string(clock) + "\nDIR PORTB.0 OUT\n" + lines,
                                           options, switches);
  EXPECT_TRUE(r.Built()) << lines << r.Diagnosis();
  EXPECT_TRUE(r.CompiledCleanly()) << lines << r.compilation.errorLog;
  std::vector<long> cycles;
  for (const bench::RegisterWrite& w : r.sim.writes)
    if (w.reg == "portb" && (cycles.empty() || cycles.back() != w.cycle)) cycles.push_back(w.cycle);
  if (cycles.size() != 2) {
    ADD_FAILURE() << lines << ": " << cycles.size() << " writes of PORTB";
    return -1;
  }
  return cycles[1] - cycles[0] - 1;
}

enum class Bound {
  Exact,      // a constant us or 10us length: the nearest cycle
  Percent,    // ms and longer: within 0.1 % or 2 cycles
  OneTurn,    // a us or 10us length in a variable: within one loop turn of the routine
};

struct Request {
  const char* setup;  // BASIC lines before the pulse
  const char* wait;   // the lines of the pulse: a WAIT between SETs, or a PULSEOUT
  double us;          // the time asked for
  Bound bound;
  const char* routine;
};

const Request kRequests[] = {
    {"", "WAIT 1 ms", 1e3, Bound::Percent, "Delay_MS"},
    {"", "WAIT 100 ms", 1e5, Bound::Percent, "Delay_MS"},
    {"", "WAIT 1000 ms", 1e6, Bound::Percent, "Delay_MS"},
    {"", "WAIT 5 10ms", 5e4, Bound::Percent, "Delay_10MS"},
    {"", "WAIT 1 s", 1e6, Bound::Percent, "Delay_S"},
    {"X = 7", "WAIT X ms", 7e3, Bound::Percent, "Delay_MS"},
    {"X = 3", "WAIT X 10ms", 3e4, Bound::Percent, "Delay_10MS"},
    {"", "WAIT 1 us", 1, Bound::Exact, "Delay_US"},
    {"", "WAIT 1500 us", 1500, Bound::Exact, "Delay_US"},
    {"", "WAIT 60000 us", 60000, Bound::Exact, "Delay_US"},
    {"", "WAIT 37 10us", 370, Bound::Exact, "Delay_10US"},
    {"X = 200", "WAIT X us", 200, Bound::OneTurn, "Delay_US"},
    {"X = 5", "WAIT X us", 5, Bound::OneTurn, "Delay_US"},
    {"X = 0", "WAIT X us", 256, Bound::OneTurn, "Delay_US"},
    {"X = 73", "WAIT X 10us", 730, Bound::OneTurn, "Delay_10US"},
    {"DIM LEN AS WORD\nLEN = 1500", "WAIT LEN us", 1500, Bound::OneTurn, "Delay_US"},
};

// The pulse of a request: between two SETs, or the PULSEOUT itself.
std::string PulseLines(const Request& r) {
  std::string lines = std::string(r.setup) + "\n";
  if (std::string(r.wait).rfind("PULSEOUT", 0) == 0) return lines + r.wait + "\n";
  return lines + "SET PORTB.0 ON\n" + r.wait + "\nSET PORTB.0 OFF\n";
}

double Allowed(const Request& r, double mhz, double wanted) {
  switch (r.bound) {
    case Bound::Exact:
      return 1;
    case Bound::Percent:
      return std::max(2.0, wanted * 0.001);
    case Bound::OneTurn:
      break;
  }
  const DelayRoutinePlan plan = PlanDelayRoutine(UnitCycles(r.routine, mhz));
  return static_cast<double>(plan.turnCycles) + 1;
}

void Measure(const Request& r, double mhz) {
  const double wanted = r.us * mhz / 4;
  const long cycles = PulseCycles(mhz, PulseLines(r), static_cast<long>(wanted * 1.1) + 100000);
  ASSERT_GE(cycles, 0) << r.wait;
  const double measured = cycles * 4 / mhz;
  std::printf("| %-16s | %-9g | %12.1f | %12.1f | %+9.4f%% | %+6.0f |\n", r.wait, mhz, r.us, measured,
              (measured - r.us) / r.us * 100, cycles - wanted);
  EXPECT_LE(std::abs(cycles - wanted), Allowed(r, mhz, wanted))
      << r.setup << " " << r.wait << " at " << mhz << " MHz: " << cycles << " cycles for " << wanted;
}

const double kClocks[] = {1, 4, 8, 16, 20, 3.579545};

TEST(DelayTiming, EveryUnitLastsWhatItSaysAtEveryClock) {
  std::printf("\n| %-16s | %-9s | %12s | %12s | %10s | %6s |\n", "WAIT", "MHz", "asked (us)", "measured", "error",
              "cycles");
  for (double mhz : kClocks)
    for (const Request& r : kRequests) Measure(r, mhz);
}

// A servo pulse from a variable: PULSEOUT keeps the unit of a byte and of a word.
TEST(DelayTiming, VariablePulseLengthsKeepTheirUnit) {
  const Request pulses[] = {
      {"POS = 150", "PULSEOUT PORTB.0, POS 10us", 1500, Bound::OneTurn, "Delay_10US"},
      {"DIM POS AS WORD\nPOS = 1500", "PULSEOUT PORTB.0, POS us", 1500, Bound::OneTurn, "Delay_US"},
      {"POS = 2", "PULSEOUT PORTB.0, POS ms", 2000, Bound::Percent, "Delay_MS"},
  };
  for (double mhz : {4.0, 20.0})
    for (const Request& r : pulses) Measure(r, mhz);
}

// Minutes are 60 seconds of the second routine, with 5 cycles of their own each, and
// hours 60 minutes likewise: measured at the slowest and the fastest clock.
TEST(DelayTiming, MinutesAtTheSlowestAndFastestClock) {
  const Request minute = {"", "WAIT 1 m", 60e6, Bound::Percent, "Delay_M"};
  for (double mhz : {1.0, 20.0}) Measure(minute, mhz);
}

// Where a unit is a whole number of cycles, a call of the ms and 10ms routines lasts what
// the plan says to the cycle, from loading the count to the return: the padding of the
// optimised routines (goto $+1, loops with padding in each turn) as that written with /O0.
TEST(DelayTiming, WholeCycleUnitsAreExactToTheCycle) {
  const struct {
    const char* wait;
    const char* routine;
    int count;
  } waits[] = {{"WAIT 1 ms", "Delay_MS", 1}, {"WAIT 7 ms", "Delay_MS", 7}, {"WAIT 255 ms", "Delay_MS", 255},
               {"WAIT 3 10ms", "Delay_10MS", 3}};
  for (double mhz : {1.0, 4.0, 8.0, 16.0, 20.0})
    for (const auto& w : waits)
      for (const char* switches : {"", "/O0"}) {
        const DelayRoutinePlan plan = PlanDelayRoutine(UnitCycles(w.routine, mhz));
        ASSERT_EQ(plan.fraction, 0) << w.routine << " at " << mhz;
        const double wanted = RoutineCallCycles(plan, w.count);
        const long cycles = PulseCycles(mhz, std::string("SET PORTB.0 ON\n") + w.wait + "\nSET PORTB.0 OFF\n",
                                        static_cast<long>(wanted) + 100000, switches);
        EXPECT_EQ(cycles, static_cast<long>(wanted)) << w.wait << " at " << mhz << " MHz " << switches;
      }
}

// A turn of the us and 10us routines: whole units of the clock, the fewest that leave
// room for the loop (a shift of the count by `shift` bits makes a turn 2^shift units).
TEST(DelayTiming, RoutinePlans) {
  struct Case {
    const char* routine;
    double mhz;
    int shift;
    long long turn;
    int fraction;
  };
  const Case cases[] = {
      {"Delay_US", 1, 6, 16, 0},    {"Delay_US", 4, 4, 16, 0},     {"Delay_US", 20, 2, 20, 0},
      {"Delay_10US", 1, 3, 20, 0},  {"Delay_10US", 4, 0, 10, 0},   {"Delay_10US", 20, 0, 50, 0},
      {"Delay_MS", 1, 0, 250, 0},   {"Delay_MS", 20, 0, 5000, 0},  {"Delay_10MS", 20, 0, 50000, 0},
      {"Delay_MS", 3.579545, 0, 894, 227},
  };
  for (const Case& c : cases) {
    const DelayRoutinePlan plan = PlanDelayRoutine(UnitCycles(c.routine, c.mhz));
    EXPECT_EQ(plan.shift, c.shift) << c.routine << " at " << c.mhz;
    EXPECT_EQ(plan.turnCycles, c.turn) << c.routine << " at " << c.mhz;
    EXPECT_EQ(plan.fraction, c.fraction) << c.routine << " at " << c.mhz;
  }
}

}  // namespace
}  // namespace kestrel
