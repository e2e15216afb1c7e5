// The generated delay routines and the WAIT pass.
#include <gtest/gtest.h>

#include <algorithm>

#include "compiler/commands/delays.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"
#include "tests/commands_fixture.h"

namespace kestrel {
namespace {

using testing::ConditionFor;
using testing::Join;
using testing::Lines;

// The body of a generated routine, found by name in the subroutine store.
Lines RoutineBody(const CompilerState& s, const std::string& name) {
  for (const Subroutine& routine : s.Subroutines) {
    if (routine.declaration != name) continue;
    Lines body;
    for (int i = routine.first; i <= routine.last; i++) body.push_back(s.SubroutineLines[i]);
    return body;
  }
  return {};
}

std::string Text(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

CompilerState WithDelayRoutines(float mhz, bool optimise = true) {
  CompilerState s;
  s.ChipMHz = mhz;
  s.Optimise = optimise;
  AddDelayRoutines(s);
  return s;
}

TEST(AddDelayRoutines, SevenRoutinesInOrderWithTheirRanges) {
  CompilerState s = WithDelayRoutines(4);
  ASSERT_EQ(s.Subroutines.Count(), 7);
  const char* names[] = {"Delay_US", "Delay_10US", "Delay_MS", "Delay_10MS", "Delay_S", "Delay_M", "Delay_H"};
  int expectedFirst = 1;
  for (int r = 1; r <= 7; r++) {
    EXPECT_EQ(s.Subroutines.At(r).declaration, names[r - 1]);
    EXPECT_EQ(s.Subroutines.At(r).first, expectedFirst) << names[r - 1];
    EXPECT_EQ(s.Subroutines.At(r).file, 0);
    expectedFirst = s.Subroutines.At(r).last + 1;
  }
  EXPECT_EQ(s.Subroutines.At(7).last, s.SubroutineLineCount);
  EXPECT_EQ(s.ErrorCount, 0);
}

// The counted routines at whole-cycle units; seconds, minutes and hours repeat the
// routine below them.
TEST(AddDelayRoutines, BodiesAt4MHz) {
  CompilerState s = WithDelayRoutines(4, false);
  // A millisecond is 1000 cycles: a turn of 3 cycles of loop and 997 of padding, the
  // last turn 8 cycles shorter (loading, call and return).
  const Lines ms = RoutineBody(s, "Delay_MS");
  ASSERT_GE(ms.size(), 6u);
  EXPECT_EQ(Lines(ms.begin(), ms.begin() + 3), (Lines{"DMS_TURN", " decfsz SysWaitTempMS, F", " goto DMS_FULL"}));
  EXPECT_EQ(ms.back(), " goto DMS_TURN");
  EXPECT_EQ(std::count(ms.begin(), ms.end(), " return"), 1);
  // Optimised, the 992 cycles of padding come first and serve every turn: one loop of
  // 198 turns of 5 cycles (a goto $+1 in each, two cycles in one word) and a nop; a full
  // turn adds 3 cycles after the test. The two padding loops of /O0 become one.
  const Lines shared = RoutineBody(WithDelayRoutines(4), "Delay_MS");
  EXPECT_EQ(shared, (Lines{"DMS_TURN", "DELAYTEMP = 198", "DMS_PAD1", " goto $+1", " decfsz DELAYTEMP, F",
                           " goto DMS_PAD1", " nop", " decfsz SysWaitTempMS, F", " goto DMS_FULL", " return",
                           "DMS_FULL", " goto $+1", " nop", " goto DMS_TURN"}))
      << Text(shared);
  EXPECT_EQ(std::count(ms.begin(), ms.end(), "DELAYTEMP2 = 2"), 2) << Text(ms);
  EXPECT_EQ(Text(ms).find("$+1"), std::string::npos) << "/O0 pads with nop lines";
  // The us routine divides its count by 16 first: a turn is 16 us.
  const Lines us = RoutineBody(s, "Delay_US");
  for (const char* line : {" swapf SysWaitTempUS, F", " movlw 15", " andwf SysWaitTempUS, F", "DUS_ALL",
                           "SysWaitTempUS = 15"})
    EXPECT_EQ(std::count(us.begin(), us.end(), line), 1) << line;
  EXPECT_EQ(RoutineBody(s, "Delay_S"),
            (Lines{"DS_START", "DELAYTEMP4 = 10", "DS_OUTER", "SysWaitTempMS = 100", "Delay_MS",
                   " decfsz DELAYTEMP4, F", " goto DS_OUTER", " decfsz SysWaitTempS, F", " goto DS_START"}));
  EXPECT_EQ(RoutineBody(s, "Delay_M"), (Lines{"DMIN_START", "SysWaitTempS = 60", "Delay_S",
                                              " decfsz SysWaitTempM, F", " goto DMIN_START"}));
  EXPECT_EQ(RoutineBody(s, "Delay_H"), (Lines{"DHOUR_START", "SysWaitTempM = 60", "Delay_M",
                                              " decfsz SysWaitTempH, F", " goto DHOUR_START"}));
  // No part of a cycle to make up at a whole-cycle unit: no accumulator.
  for (const char* routine : {"Delay_US", "Delay_10US", "Delay_MS", "Delay_10MS"})
    EXPECT_EQ(Text(RoutineBody(s, routine)).find("SysWaitFraction"), std::string::npos) << routine;
  EXPECT_EQ(s.ErrorCount, 0);
}

// At a crystal of 3.579545 MHz a millisecond is 894.886 cycles: each turn adds 227/256
// of a cycle to an accumulator and takes one more cycle when it carries.
TEST(AddDelayRoutines, PartsOfACycleAreMadeUpByAnAccumulator) {
  CompilerState s = WithDelayRoutines(3.579545f);
  const Lines ms = RoutineBody(s, "Delay_MS");
  ASSERT_FALSE(ms.empty());
  EXPECT_EQ(ms[0], "SysWaitFraction = 128");
  EXPECT_EQ(std::count(ms.begin(), ms.end(), " movlw 227"), 1) << Text(ms);
  EXPECT_EQ(std::count(ms.begin(), ms.end(), " addwf SysWaitFraction, F"), 1);
}

TEST(AddDelayRoutines, ClocksAboveAnyChipAreReportedAndLimited) {
  CompilerState s = WithDelayRoutines(80);
  EXPECT_EQ(testing::ErrorsOf(s),
            (Lines{"Clock speed too high for the delay routines, WAIT times will be too short! MHz:80"}));
  // An absurd clock must not produce millions of lines either.
  CompilerState huge = WithDelayRoutines(1e30f);
  EXPECT_EQ(huge.ErrorCount, 1);
  EXPECT_LT(huge.SubroutineLineCount, 300);
}

// ExactDelayLines: loops nested as deep as the length needs, labels numbered on.
TEST(ExactDelay, LoopsNestAsDeepAsTheLengthNeeds) {
  int labels = 0;
  EXPECT_EQ(ExactDelayLines(0, "L", labels), Lines{});
  EXPECT_EQ(ExactDelayLines(2, "L", labels), (Lines{" nop", " nop"}));
  EXPECT_EQ(ExactDelayLines(11, "L", labels),
            (Lines{"DELAYTEMP = 3", "L1", " decfsz DELAYTEMP, F", " goto L1", " nop"}));
  EXPECT_EQ(labels, 1);
  const Lines deep = ExactDelayLines(1000000, "L", labels);
  EXPECT_EQ(std::count(deep.begin(), deep.end(), "DELAYTEMP3 = 6"), 1) << Text(deep);
  EXPECT_LT(deep.size(), 40u);
}

// ---- WAIT -------------------------------------------------------------------------------

Lines RunWaits(CompilerState& s, const Lines& program) {
  testing::LoadProgram(s, program);
  CompileWaits(s);
  return testing::ProgramOf(s);
}

TEST(CompileWaits, TimedWaitsCallTheirRoutine) {
  struct Case {
    const char *line, *assignment, *call;
  };
  const Case cases[] = {
      {"WAIT 100 ms", "SysWaitTempMS=100", " call Delay_MS"},
      {"WAIT 2 s", "SysWaitTempS=2", " call Delay_S"},
      {"WAIT 10 10us", "SysWaitTemp10US=10", " call Delay_10US"},
      {"WAIT X - 1 MS", "SysWaitTempMS=X - 1", " call Delay_MS"},
      {"WAIT 3 MS", "SysWaitTempMS=3", " call Delay_MS"},
      {"WAIT 1 second", "SysWaitTempS=1", " call Delay_S"},
      {"WAIT 7 US", "SysWaitTempUS=7", " call Delay_US"},
      {"WAIT 7 USEC", "SysWaitTempUS=7", " call Delay_US"},
      {"WAIT 5 10MSEC", "SysWaitTemp10MS=5", " call Delay_10MS"},
      {"WAIT 4 SEC", "SysWaitTempS=4", " call Delay_S"},
      {"WAIT 2 MIN", "SysWaitTempM=2", " call Delay_M"},
      {"WAIT 1 HOUR", "SysWaitTempH=1", " call Delay_H"},
      {"WAIT 1 H", "SysWaitTempH=1", " call Delay_H"},
      {"WAIT X MS", "SysWaitTempMS=X", " call Delay_MS"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    EXPECT_EQ(RunWaits(s, {c.line, "A = 1"}), (Lines{c.assignment, c.call, "A = 1"})) << c.line;
    EXPECT_EQ(s.FoundCount, 1) << c.line;
    EXPECT_EQ(s.ErrorCount, 0) << c.line;
  }
}

TEST(CompileWaits, LengthsBeyondAByteRepeatTheRoutine) {
  CompilerState s;
  EXPECT_EQ(RunWaits(s, {"WAIT 500 ms", "WAIT 0x1F4 10us", "WAIT 750 us"}),
            (Lines{"SYSWAITREPEAT=2", "SysWaitRepeat1", "SysWaitTempMS=250", " call Delay_MS",
                   " decfsz SYSWAITREPEAT, F", " goto SysWaitRepeat1",
                   "SYSWAITREPEAT=2", "SysWaitRepeat2", "SysWaitTemp10US=250", " call Delay_10US",
                   " decfsz SYSWAITREPEAT, F", " goto SysWaitRepeat2",
                   "SYSWAITREPEAT=3", "SysWaitRepeat3", "SysWaitTempUS=250", " call Delay_US",
                   " decfsz SYSWAITREPEAT, F", " goto SysWaitRepeat3"}));
  EXPECT_EQ(s.FoundCount, 3);
  CompilerState rest;
  EXPECT_EQ(RunWaits(rest, {"WAIT 256 s"}),
            (Lines{"SYSWAITREPEAT=1", "SysWaitRepeat1", "SysWaitTempS=250", " call Delay_S",
                   " decfsz SYSWAITREPEAT, F", " goto SysWaitRepeat1", "SysWaitTempS=6", " call Delay_S"}));
  // More than 255 rounds of 250: the unit is too small.
  CompilerState tooLong;
  EXPECT_EQ(RunWaits(tooLong, {"WAIT 64000 ms", "A = 1"}), (Lines{"A = 1"}));
  EXPECT_EQ(testing::ErrorsOf(tooLong),
            (Lines{"Delay too long for its unit, please use a larger one! Command:WAIT 64000 MS"}));
}

// A word length runs the routine with 256 units per unit of its high byte, then with
// the low byte unless that is 0 (a count of 0 would wait 256 units).
TEST(CompileWaits, WordLengthsLoopOverTheHighByte) {
  const Lines wordWait = {"SysWaitTempWord=X + 1", " movf SysWaitTempWord_H,F", " btfsc STATUS, Z",
                          " goto SysWaitLow1", "SysWaitHigh1", "SysWaitTemp10US=0", " call Delay_10US",
                          " decfsz SysWaitTempWord_H, F", " goto SysWaitHigh1", "SysWaitLow1",
                          " movf SysWaitTempWord,W", " btfsc STATUS, Z", " goto SysWaitDone1",
                          " movwf SysWaitTemp10US", " call Delay_10US", "SysWaitDone1"};
  for (const char* line : {"WAIT X + 1 10US", "WAIT X * 2 10us"}) {
    CompilerState s;
    Lines expected = wordWait;
    if (std::string(line) == "WAIT X * 2 10us") expected[0] = "SysWaitTempWord=X * 2";
    EXPECT_EQ(RunWaits(s, {line}), expected) << line;
  }
  CompilerState declared;
  testing::LoadProgram(declared, {"WAIT LEN ms"});
  declared.Variables.Append("LEN", VariableKind::Word);
  declared.Variables.Append("LEN_H");
  CompileWaits(declared);
  Lines result = testing::ProgramOf(declared);
  ASSERT_EQ(result.size(), 16u);
  EXPECT_EQ(result[0], "SysWaitTempWord=LEN");
  EXPECT_EQ(result[6], " call Delay_MS");
  // A byte variable keeps its single call.
  CompilerState byte;
  EXPECT_EQ(RunWaits(byte, {"WAIT N ms"}), (Lines{"SysWaitTempMS=N", " call Delay_MS"}));
}

// A constant us or 10us length lies in place, exact to the cycle, when the clock is
// known; a variable one and the longer units call their routine.
TEST(CompileWaits, ConstantMicrosecondsLieInPlace) {
  struct Case {
    float mhz;
    const char* line;
    long long cycles;  // -1: a call
  };
  const Case cases[] = {
      {4, "WAIT 100 us", 100}, {4, "WAIT 1 us", 1},       {4, "WAIT 50 10us", 500},
      {20, "WAIT 100 us", 500}, {1, "WAIT 10 us", 3},     {4, "WAIT 1000 us", 1000},
      {4, "WAIT 100 ms", -1},   {4, "WAIT N us", -1},
  };
  for (const Case& c : cases) {
    CompilerState s;
    s.ChipMHz = c.mhz;
    int labels = 0;
    const Lines expected = c.cycles < 0 ? RunWaits(s, {c.line}) : ExactDelayLines(c.cycles, "SysDelay", labels);
    CompilerState t;
    t.ChipMHz = c.mhz;
    const Lines result = RunWaits(t, {c.line});
    EXPECT_EQ(result, expected) << c.line << " at " << c.mhz;
    EXPECT_EQ(Text(result).find("call") != std::string::npos, c.cycles < 0) << c.line;
  }
}

TEST(CompileWaits, ZeroAndNegativeLengthsRemoveTheLine) {
  CompilerState s;
  EXPECT_EQ(RunWaits(s, {"WAIT 0 ms", "WAIT -3 ms", "WAIT 1 ms", "WAIT 0 S"}),
            (Lines{"SysWaitTempMS=1", " call Delay_MS"}));
  EXPECT_EQ(s.FoundCount, 1);
}

TEST(CompileWaits, UnknownOrMissingUnitsAreReported) {
  CompilerState s;
  EXPECT_EQ(RunWaits(s, {"WAIT 1 ms", "WAIT 5", "WAIT 1 seconds", "WAIT UNTILX = 1"}),
            (Lines{"SysWaitTempMS=1", " call Delay_MS", "SysWaitTemp=5", " call ", "SysWaitTemp=1", " call ",
                   "SysWaitTemp=UNTILX =", " call "}));
  EXPECT_EQ(testing::ErrorsOf(s), (Lines{"Delay units not defined! Command:WAIT 5",
                                         "Delay units not defined! Command:WAIT 1 SECONDS",
                                         "Delay units not defined! Command:WAIT UNTILX = 1"}));
}

TEST(CompileWaits, ConditionalWaitsLoopOnTheirCondition) {
  CompilerState s;
  s.WaitLoopCount = 0;
  Lines result = RunWaits(s, {"WAIT UNTIL PORTA.0 = 1", "X = 1", "WAIT WHILE PORTB.1 ON", "WAIT 1 MS"});
  EXPECT_EQ(result, Join({{"SysWaitLoop1"}, ConditionFor("PORTA.0 = 1", "FALSE"), {"goto SysWaitLoop1", "X = 1"},
                          {"SysWaitLoop2"}, ConditionFor("PORTB.1 ON", "TRUE"),
                          {"goto SysWaitLoop2", "SysWaitTempMS=1", " call Delay_MS"}}));
  EXPECT_EQ(s.FoundCount, 3);
  EXPECT_EQ(s.WaitLoopCount, 2);
}

TEST(CompileWaits, LoopLabelsAreNumberedOverTheWholeCompilation) {
  CompilerState s;
  s.WaitLoopCount = 4;  // from an earlier run of the pass in the same compilation
  Lines result = RunWaits(s, {"WAIT WHILE A = 1"});
  EXPECT_EQ(result.front(), "SysWaitLoop5");
  EXPECT_EQ(result.back(), "goto SysWaitLoop5");
}

TEST(CompileWaits, ConditionalWaitWithoutConditionIsReported) {
  CompilerState s;
  EXPECT_EQ(RunWaits(s, {"WAIT WHILE", "WAIT UNTIL ", "WAIT", "WAITING = 1"}),
            (Lines{";WAIT WHILE", ";WAIT UNTIL ", ";WAIT", "WAITING = 1"}));
  EXPECT_EQ(testing::ErrorsOf(s),
            (Lines{"Missing condition in WAIT WHILE command! Command:WAIT WHILE",
                   "Missing condition in WAIT UNTIL command! Command:WAIT UNTIL ",
                   "WAIT needs a length and a unit, or WHILE or UNTIL and a condition! Command:WAIT"}));
  EXPECT_EQ(s.FoundCount, 0);
  EXPECT_EQ(s.WaitLoopCount, 0);
}

TEST(CompileWaits, GoldenConditionCode) {
  REQUIRE_CONDITION_COMPILER();
  CompilerState s;
  EXPECT_EQ(RunWaits(s, {"WAIT UNTIL PORTA.0 1", "WAIT WHILE A < 10"}),
            (Lines{"SysWaitLoop1", " btfss PORTA,0", "goto SysWaitLoop1",  //
                   "SysWaitLoop2", " movlw 10", " subwf A,W", " btfss STATUS, C", "goto SysWaitLoop2"}));
}

}  // namespace
}  // namespace kestrel
