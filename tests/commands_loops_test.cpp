// FOR ... NEXT rewriting and DO ... LOOP compilation.
#include <gtest/gtest.h>

#include <algorithm>

#include "compiler/passes.h"
#include "tests/commands_fixture.h"

namespace kestrel {
namespace {

using testing::ConditionFor;
using testing::Join;
using testing::Lines;

// Runs the FOR and DO passes over small BASIC programs and compares the lines they leave with the
// lines expected. RunFor and RunDo load source lines into a CompilerState, run one pass over it
// and read the program back as text. The state belongs to the caller, so options, variables and
// interrupt settings go in before the run, and counts and messages are read from it afterwards.
// Generated labels carry the loop's number, so programs that expect number 1 get a state of their
// own.
Lines RunFor(CompilerState& s, const Lines& program) {
  testing::LoadProgram(s, program);
  CompileForLoops(s);
  return testing::ProgramOf(s);
}

// DO counterpart of RunFor. A test can preset a field in s before the call, as
// CountRestartsWithEachRun does with DoLoopCount.
Lines RunDo(CompilerState& s, const Lines& program) {
  testing::LoadProgram(s, program);
  CompileDoLoops(s);
  return testing::ProgramOf(s);
}

// ---- FOR -----------------------------------------------------------------------------------

TEST(CompileForLoops, WorkedExample) {
  CompilerState s;
  EXPECT_EQ(RunFor(s, {"FOR I = 1 TO 10", "B = B + I", "NEXT I"}),
            (Lines{"I=1-1", "SysForLoop1", "I=I+1", "B = B + I", "IF I < 10 THEN", " goto SysForLoop1", "END IF"}));
  EXPECT_EQ(s.FoundCount, 1);
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(CompileForLoops, BoundsAndSteps) {
  // Holds the three lines that depend on the bounds and the step. The label, the goto and END IF
  // are the same for each row and are written out in the loop below.
  struct Case {
    const char* line;
    const char *start, *increment, *test;
  };
  // Bounds and steps are pasted as text, not computed: 10 TO 1 gives I=10--1, which is 11, and
  // adding -1 makes the first turn 10. When both bounds are literals and the end is lower, a
  // positive step changes sign and the test turns from < to >. Hex literals take part in this:
  // 0X10 is 16, above 0X01.
  const Case cases[] = {
      {"FOR I = 10 TO 1", "I=10--1", "I=I+-1", "IF I > 1 THEN"},
      {"FOR J = 0 TO N STEP 4", "J=0-4", "J=J+4", "IF J < N THEN"},
      {"FOR I = 1 TO 10 STEP 2", "I=1-2", "I=I+2", "IF I < 10 THEN"},
      {"FOR I = 10 TO 1 STEP 2", "I=10--2", "I=I+-2", "IF I > 1 THEN"},
      {"FOR I = 10 TO 0 STEP -3", "I=10--3", "I=I+-3", "IF I > 0 THEN"},
      // An end that is not a literal never turns the step round.
      {"FOR I = 1 TO N", "I=1-1", "I=I+1", "IF I < N THEN"},
      {"FOR I = 200 TO N", "I=200-1", "I=I+1", "IF I < N THEN"},
      // Only the STEP keyword separates the step: expressions in the bounds stay whole.
      {"FOR I = 1 TO N+1", "I=1-1", "I=I+1", "IF I < N+1 THEN"},
      {"FOR I = N+1 TO 10", "I=N+1-1", "I=I+1", "IF I < 10 THEN"},
      {"FOR I = 1 TO N + 1 STEP 2", "I=1-2", "I=I+2", "IF I < N+1 THEN"},
      {"FOR I = 0X10 TO 0X01", "I=0X10--1", "I=I+-1", "IF I > 0X01 THEN"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    // With Optimise on, a step of -1 is written I=I-1 and a loop such as 10 TO 1 loses its test,
    // so the rows would not match.
    s.Optimise = false;
    EXPECT_EQ(RunFor(s, {c.line, "NEXT"}),
              (Lines{c.start, "SysForLoop1", c.increment, c.test, " goto SysForLoop1", "END IF"}))
        << c.line;
  }
}

// Optimising, a byte loop from a constant down to 1 by 1 whose body only assigns other
// variables counts with decfsz and leaves its counter at 1, as the test would; any
// other loop keeps the test, and a step of -1 is a subtraction of 1 (a decf).
std::string TextOf(const Lines& lines) {
  // Used for failure messages only: std::find tells that a line is missing, and this shows what
  // the pass wrote instead.
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(CompileForLoops, CountsDownWithDecfszWhenOptimising) {
  const Lines countDown = {"I=10", "SysForLoop1", "B = B + I", " decfsz I,F", " goto SysForLoop1", " incf I,F"};
  CompilerState s;
  EXPECT_EQ(RunFor(s, {"FOR I = 10 TO 1", "B = B + I", "NEXT"}), countDown);
  // An explicit STEP -1 and hex bounds take the same short form, and an empty body does not
  // prevent it.
  CompilerState hex;
  EXPECT_EQ(RunFor(hex, {"FOR I = 0X10 TO 0X01 STEP -1", "NEXT"}),
            (Lines{"I=0X10", "SysForLoop1", " decfsz I,F", " goto SysForLoop1", " incf I,F"}));
  struct Case {
    Lines program;
    const char* test;
  };
  // Each row breaks one condition of the short form. From 0, decfsz would wrap to 255 and run 256
  // turns where the test stops after one. An end of 2 does not fit an instruction that stops at 0,
  // and 300 does not fit a byte.
  const Case keepTheTest[] = {
      {{"FOR I = 10 TO 1", "I = 3", "NEXT"}, "IF I > 1 THEN"},           // the body writes the counter
      {{"FOR I = 10 TO 1", "B = FNX(I)", "NEXT"}, "IF I > 1 THEN"},      // a call may write it
      {{"FOR I = 10 TO 1", "SHOW I", "NEXT"}, "IF I > 1 THEN"},          // a SUB may write it
      {{"FOR I = 10 TO 1", "INDF = 0", "NEXT"}, "IF I > 1 THEN"},        // so may INDF
      {{"FOR I = 10 TO 1", "IF B = 1 THEN", "END IF", "NEXT"}, "IF I > 1 THEN"},
      {{"FOR I = N TO 1 STEP -1", "NEXT"}, "IF I > 1 THEN"},             // N may be 0
      {{"FOR I = 0 TO 1 STEP -1", "NEXT"}, "IF I > 1 THEN"},
      {{"FOR I = 10 TO 2", "NEXT"}, "IF I > 2 THEN"},
      {{"FOR I = 300 TO 1", "NEXT"}, "IF I > 1 THEN"},
  };
  for (const Case& c : keepTheTest) {
    CompilerState t;
    const Lines out = RunFor(t, c.program);
    EXPECT_NE(std::find(out.begin(), out.end(), c.test), out.end()) << TextOf(out);
    // Only the counting changes here: the step is a plain subtraction although the loop keeps its
    // test.
    EXPECT_NE(std::find(out.begin(), out.end(), "I=I-1"), out.end()) << TextOf(out);
  }
  // decfsz counts a single 8-bit register, so a counter declared as a word has to keep the test
  // even with bounds that fit a byte.
  CompilerState word;
  word.Variables.Append("I", kestrel::VariableKind::Word);
  testing::LoadProgram(word, {"FOR I = 10 TO 1", "NEXT"});
  CompileForLoops(word);
  const Lines wordOut = testing::ProgramOf(word);
  EXPECT_NE(std::find(wordOut.begin(), wordOut.end(), "IF I > 1 THEN"), wordOut.end()) << TextOf(wordOut);
  // Interrupt code can run between two instructions of the loop, so the body alone no longer shows
  // whether the counter is written elsewhere.
  CompilerState interrupted;
  interrupted.InterruptSetting = "TIMER0";
  const Lines withInterrupt = RunFor(interrupted, {"FOR I = 10 TO 1", "NEXT"});
  EXPECT_NE(std::find(withInterrupt.begin(), withInterrupt.end(), "IF I > 1 THEN"), withInterrupt.end());
}

TEST(CompileForLoops, NestedLoopsPairWithTheirOwnNext) {
  // Labels are numbered in the order of the FOR lines, while a NEXT closes the innermost open
  // loop, so SysForLoop2 ends before SysForLoop1. The line J=1-1 lies inside the outer loop and
  // restarts J on each turn of I. The bare NEXT closes K.
  CompilerState s;
  EXPECT_EQ(RunFor(s, {"FOR I = 1 TO 3", "FOR J = 1 TO 4", "X = X + 1", "NEXT J", "NEXT I", "FOR K = 5 TO 6",
                       "NEXT"}),
            (Lines{"I=1-1", "SysForLoop1", "I=I+1",                                                  //
                   "J=1-1", "SysForLoop2", "J=J+1", "X = X + 1",                                     //
                   "IF J < 4 THEN", " goto SysForLoop2", "END IF",                                   //
                   "IF I < 3 THEN", " goto SysForLoop1", "END IF",                                   //
                   "K=5-1", "SysForLoop3", "K=K+1", "IF K < 6 THEN", " goto SysForLoop3", "END IF"}));
  EXPECT_EQ(s.FoundCount, 3);
}

TEST(CompileForLoops, MissingNextIsReportedAndLinesStay) {
  CompilerState s;
  // NEXTI is not a NEXT.
  EXPECT_EQ(RunFor(s, {"FOR I = 1 TO 10", "NEXTI"}), (Lines{"I=1-1", "SysForLoop1", "I=I+1", "NEXTI"}));
  // An ASSERT, because the next line reads the first message; messages are stored from index 1.
  // The head of the loop is written and counted even though its end is missing.
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "No corresponding NEXT for \"FOR I = 1 TO 10\"");
  EXPECT_EQ(s.FoundCount, 1);
}

TEST(CompileForLoops, StrayNextIsLeftAlone) {
  // With no FOR open, the pass neither changes the NEXT nor reports it.
  CompilerState s;
  EXPECT_EQ(RunFor(s, {"NEXT I", "A = 1"}), (Lines{"NEXT I", "A = 1"}));
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_EQ(s.FoundCount, 0);
}

TEST(CompileForLoops, MalformedForLinesAreReported) {
  // The two mistakes end differently. Without TO the loop is still built, counting up with an
  // empty end in its test. Without "=" the FOR becomes a comment and so does its NEXT, which would
  // otherwise remain without a partner.
  CompilerState s;
  // Without TO the end is empty; without "=" nothing can be made of the line.
  EXPECT_EQ(RunFor(s, {"FOR I = 1", "NEXT", "FOR I 1 TO 3", "NEXT"}),
            (Lines{"I=1-1", "SysForLoop1", "I=I+1", "IF I <  THEN", " goto SysForLoop1", "END IF",  //
                   ";FOR I 1 TO 3", ";NEXT"}));
  EXPECT_EQ(testing::ErrorsOf(s), (Lines{"Missing TO in FOR command! Command:FOR I = 1",
                                         "Missing = in FOR command! Command:FOR I 1 TO 3"}));
}

// ---- DO ------------------------------------------------------------------------------------

TEST(CompileDoLoops, ThreeForms) {
  // A condition at the head jumps to the E label to leave; one at the foot jumps back to the S
  // label to repeat. A loop without a condition gets no E label, since nothing jumps there. The
  // second argument of ConditionFor tells which outcome lets the goto after it run: FALSE leaves
  // DO WHILE and repeats LOOP UNTIL.
  CompilerState s;
  Lines result = RunDo(s, {"DO WHILE A < 10", "A = A + 1", "LOOP",  //
                           "DO", "A = A + 1", "LOOP UNTIL A = 10",   //
                           "DO", "A = A + 1", "LOOP"});
  EXPECT_EQ(result, Join({{"SysDoLoop_S1"}, ConditionFor("a < 10", "FALSE"),
                          {" goto SysDoLoop_E1", "A = A + 1", " goto SysDoLoop_S1", "SysDoLoop_E1"},
                          {"SysDoLoop_S2", "A = A + 1"}, ConditionFor("a = 10", "FALSE"),
                          {" goto SysDoLoop_S2", "SysDoLoop_E2"},
                          {"SysDoLoop_S3", "A = A + 1", " goto SysDoLoop_S3"}}));
  EXPECT_EQ(s.FoundCount, 3);
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(CompileDoLoops, SenseOfEachKeyword) {
  // The other two keywords jump on TRUE: DO UNTIL leaves once its condition holds, and LOOP WHILE
  // goes back as long as it does.
  CompilerState s;
  Lines result = RunDo(s, {"DO UNTIL X = 7", "LOOP", "DO", "LOOP WHILE X = 2"});
  EXPECT_EQ(result, Join({{"SysDoLoop_S1"}, ConditionFor("x = 7", "TRUE"),
                          {" goto SysDoLoop_E1", " goto SysDoLoop_S1", "SysDoLoop_E1", "SysDoLoop_S2"},
                          ConditionFor("x = 2", "TRUE"), {" goto SysDoLoop_S2", "SysDoLoop_E2"}}));
}

TEST(CompileDoLoops, NestedLoopsInsideBothKinds) {
  // Numbers follow the order of the DO lines and each LOOP closes the innermost open one, so loop
  // 2 ends before loop 1.
  CompilerState s;
  Lines result = RunDo(s, {"DO", "DO WHILE B = 7", "LOOP", "LOOP UNTIL A = 7", "DO WHILE C = 7", "DO", "LOOP",
                           "LOOP"});
  EXPECT_EQ(result, Join({{"SysDoLoop_S1", "SysDoLoop_S2"}, ConditionFor("b = 7", "FALSE"),
                          {" goto SysDoLoop_E2", " goto SysDoLoop_S2", "SysDoLoop_E2"},
                          ConditionFor("a = 7", "FALSE"), {" goto SysDoLoop_S1", "SysDoLoop_E1", "SysDoLoop_S3"},
                          ConditionFor("c = 7", "FALSE"),
                          {" goto SysDoLoop_E3", "SysDoLoop_S4", " goto SysDoLoop_S4", " goto SysDoLoop_S3",
                           "SysDoLoop_E3"}}));
  EXPECT_EQ(s.FoundCount, 4);
}

TEST(CompileDoLoops, CountRestartsWithEachRun) {
  CompilerState s;
  // If the pass counted on from here, the label would be SysDoLoop_S6. WAIT loop labels behave the
  // other way and do count on.
  s.DoLoopCount = 5;
  EXPECT_EQ(RunDo(s, {"DO", "LOOP"}), (Lines{"SysDoLoop_S1", " goto SysDoLoop_S1"}));
}

TEST(CompileDoLoops, DoWithoutLoopIsReportedAndLeftAlone) {
  // The single LOOP belongs to the inner DO. The outer DO has already taken number 1, so the inner
  // loop is still number 2.
  CompilerState s;
  EXPECT_EQ(RunDo(s, {"DO WHILE A = 1", "DO", "LOOP"}),
            (Lines{"DO WHILE A = 1", "SysDoLoop_S2", " goto SysDoLoop_S2"}));
  EXPECT_EQ(testing::ErrorsOf(s), (Lines{"No corresponding LOOP for \"DO WHILE A = 1\""}));
}

TEST(CompileDoLoops, StrayLoopIsLeftAlone) {
  CompilerState s;
  EXPECT_EQ(RunDo(s, {"LOOP", "A = 1"}), (Lines{"LOOP", "A = 1"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(CompileDoLoops, ConditionWithoutKeywordSplitIsReported) {
  CompilerState s;
  // Reported, and compiled as a loop without a condition.
  EXPECT_EQ(RunDo(s, {"DO FOREVER", "LOOP", "DO", "LOOP WHILE"}),
            (Lines{"SysDoLoop_S1", " goto SysDoLoop_S1", "SysDoLoop_S2", " goto SysDoLoop_S2"}));
  EXPECT_EQ(testing::ErrorsOf(s),
            (Lines{"DO condition not understood, expected WHILE or UNTIL and a condition! Command:DO FOREVER",
                   "LOOP condition not understood, expected WHILE or UNTIL and a condition! Command:LOOP WHILE"}));
  // Only WHILE or UNTIL begins a condition: a line with more words after another one is
  // reported as well, not compiled as a condition.
  CompilerState t;
  // Both lines have the shape of a word followed by a condition, so this checks that the word
  // itself is compared: WHILST is not accepted for WHILE.
  EXPECT_EQ(RunDo(t, {"DO FOR EVER = 1", "LOOP", "DO", "LOOP WHILST A = 1"}),
            (Lines{"SysDoLoop_S1", " goto SysDoLoop_S1", "SysDoLoop_S2", " goto SysDoLoop_S2"}));
  EXPECT_EQ(testing::ErrorsOf(t),
            (Lines{"DO condition not understood, expected WHILE or UNTIL and a condition! Command:DO FOR EVER = 1",
                   "LOOP condition not understood, expected WHILE or UNTIL and a condition! Command:LOOP WHILST A = 1"}));
}

TEST(CompileDoLoops, ConditionsAtBothEndsAreReported) {
  // The condition at the head is dropped, so the body runs once before B is tested.
  CompilerState s;
  EXPECT_EQ(RunDo(s, {"DO WHILE A = 1", "LOOP UNTIL B = 2"}),
            Join({{"SysDoLoop_S1"}, ConditionFor("b = 2", "FALSE"), {" goto SysDoLoop_S1", "SysDoLoop_E1"}}));
  EXPECT_EQ(testing::ErrorsOf(s),
            (Lines{"DO loop with conditions at both ends, only the LOOP condition is used! Command:DO WHILE A = 1"}));
}

TEST(CompileDoLoops, GoldenConditionCode) {
  REQUIRE_CONDITION_COMPILER();
  CompilerState s;
  // subwf leaves A - 10 in W and sets C when there is no borrow. With A = 9, C is clear, btfsc
  // skips the goto and the body runs; with A = 10, C is set and the goto leaves the loop.
  EXPECT_EQ(RunDo(s, {"DO WHILE A < 10", "A = A + 1", "LOOP"}),
            (Lines{"SysDoLoop_S1", " movlw 10", " subwf A,W", " btfsc STATUS, C", " goto SysDoLoop_E1", "A = A + 1",
                   " goto SysDoLoop_S1", "SysDoLoop_E1"}));
}

}  // namespace
}  // namespace kestrel
