// Whole programs through kestrel, gpasm and gpsim for faults found in the routine
// passes: comparisons the usage analysis has to foresee, word parameters of library
// routines written in instructions, and functions with parameters in a loop head.
#include <gtest/gtest.h>

#include "tests/support/bench.h"

namespace {

#define ASSERT_RAN(r)                                                                \
  do {                                                                               \
    ASSERT_TRUE((r).Built()) << (r).Diagnosis() << (r).compilation.asmText;        \
    ASSERT_TRUE((r).CompiledCleanly()) << (r).compilation.errorLog;                 \
    ASSERT_TRUE((r).sim.reachedEnd) << (r).Diagnosis();                            \
  } while (0)

// Loop ends and conditions that the condition compiler hands to the library
// comparisons: a calculated FOR end, bracketed conditions and a NOT.
TEST(SubsRegressions, ComparisonsCompiledThroughTheLibraryAreIncludedAndCountRight) {
  const std::string source =
      "#chip 16F84, 4\n"
      "dim N as byte\n"
      "N = 5\n"
      "CountFor = 0\n"
      "for J = 1 to N - 1\n  CountFor = CountFor + 1\nnext\n"
      "CountTo = 0\n"
      "for K = 1 to (N)\n  CountTo = CountTo + 1\nnext\n"
      "X = 0\n"
      "do while (X < 7)\n  X = X + 1\nloop\n"
      "Y = 0\n"
      "do\n  Y = Y + 2\nloop until (Y > 9)\n"
      "Hits = 0\n"
      "if (N = 5) then Hits = Hits + 1\n"
      "if not N = 4 then Hits = Hits + 2\n"
      "if not N = 5 then Hits = Hits + 4\n"
      "end\n";
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(dir, source, {"CountFor", "CountTo", "X", "Y", "Hits"});
  ASSERT_RAN(run);
  EXPECT_EQ(run.values["CountFor"], 4);
  EXPECT_EQ(run.values["CountTo"], 5);
  EXPECT_EQ(run.values["X"], 7);
  EXPECT_EQ(run.values["Y"], 10);
  EXPECT_EQ(run.values["Hits"], 3);
}

// A library SUB with a word parameter that its instruction lines name: the word is
// declared once, without a duplicate definition, and both bytes reach the routine.
TEST(SubsRegressions, AWordParameterNamedInInstructionsReachesTheLibraryRoutineWhole) {
  bench::TempDir dir;
  dir.Write("show.h",
            "sub Show(#NR Value as word)\n"
            "  movf Value,W\n"
            "  movwf PORTB\n"
            "  movf Value_H,W\n"
            "  movwf ShowHigh\n"
            "end sub\n");
  const std::string source =
      "#chip 16F84, 4\n"
      "#include \"show.h\"\n"
      "dir PORTB out\n"
      "dim Big as word\n"
      "Big = 772\n"
      "Show Big\n"
      "FirstLow = PORTB\n"
      "FirstHigh = ShowHigh\n"
      "Show 1025\n"
      "end\n";
  bench::Run run = bench::CompileAndRun(dir, source, {"FirstLow", "FirstHigh", "ShowHigh"});
  ASSERT_RAN(run);
  EXPECT_EQ(run.values["FirstLow"], 772 % 256);
  EXPECT_EQ(run.values["FirstHigh"], 772 / 256);
  EXPECT_EQ(run.sim.Register("PORTB"), 1025 % 256);
  EXPECT_EQ(run.values["ShowHigh"], 1025 / 256);
}

// A function with parameters in the head of a loop is called with its parameters
// handed over again on every test: the arguments change from pass to pass, and a loop
// that kept its first arguments would never end.
TEST(SubsRegressions, AFunctionWithParametersInALoopHeadIsEvaluatedOnEveryPass) {
  const std::string source =
      "#chip 16F84, 4\n"
      "function Echo(Value)\n  Calls = Calls + 1\n  Echo = Value\nend function\n"
      "function Drain(Amount)\n  Level = Amount - 1\n  Drain = Amount\nend function\n"
      "function Twice(N)\n  TwiceCalls = TwiceCalls + 1\n  Twice = N * 2\nend function\n"
      "function Always\n  AlwaysCalls = AlwaysCalls + 1\n  Always = 1\nend function\n"
      "Calls = 0\nPasses = 0\nX = 5\n"
      "do while Echo(X) > 0\n  Passes = Passes + 1\n  X = X - 1\nloop\n"
      "Calls1 = Calls\n"
      "Calls = 0\nX = 4\n"
      "do until Echo(X) = 0\n  X = X - 1\nloop\n"
      "Calls2 = Calls\n"
      "Level = 3\n"
      "wait while Drain(Level) > 0\n"
      "Level3 = Level\n"
      "TwiceCalls = 0\nX = 3\n"
      "do while Echo(Twice(X)) > 0\n  X = X - 1\nloop\n"
      "AlwaysCalls = 0\nCalls = 0\nX = 2\n"
      "do while Always = 1 and Echo(X) > 0\n  X = X - 1\nloop\n"
      "Calls5 = Calls\n"
      "end\n";
  bench::TempDir dir;
  bench::Run run = bench::CompileAndRun(
      dir, source, {"Passes", "Calls1", "Calls2", "Level3", "TwiceCalls", "AlwaysCalls", "Calls5"});
  ASSERT_RAN(run);
  EXPECT_EQ(run.values["Passes"], 5);
  EXPECT_EQ(run.values["Calls1"], 6);
  EXPECT_EQ(run.values["Calls2"], 5);
  EXPECT_EQ(run.values["Level3"], 255);  // Drain(0) leaves 0 - 1
  EXPECT_EQ(run.values["TwiceCalls"], 4);
  EXPECT_EQ(run.values["AlwaysCalls"], 3);
  EXPECT_EQ(run.values["Calls5"], 3);
}

}  // namespace
