// The IF pass: block numbering over nested scans, placement of the condition code and
// jump, unbalanced blocks.
#include <gtest/gtest.h>

#include "compiler/passes.h"
#include "tests/commands_fixture.h"

namespace kestrel {
namespace {

using testing::ConditionFor;
using testing::Join;
using testing::Lines;

// Runs the IF pass over a few program lines and keeps the whole compiler state beside the lines
// that come out. A test can then check the text, the counters and the error list of one run.
// Expected text is built from ConditionFor, which compiles the same condition on a state of its
// own, so these tests check where the code goes, not what it is.
struct IfRun {
  CompilerState s;
  Lines result;
};

// Replaces only the program lines of r.s. Other state set by a test beforehand, such as IfCount,
// is still there when the pass starts.
void RunIfs(IfRun& r, const Lines& program) {
  testing::LoadProgram(r.s, program);
  CompileIfs(r.s);
  r.result = testing::ProgramOf(r.s);
}

// Each scan numbers the blocks that are outermost at that moment: A and D take 1 and 2 in the
// first, and B, uncovered once A is converted, takes 3 in the next. Labels therefore do not follow
// line order.
TEST(CompileIfs, NestedBlocksNumberOuterBlocksFirst) {
  IfRun r;
  RunIfs(r, {"IF A = 7 THEN", "IF B = 2 THEN", "C = 3", "END IF", "END IF", "IF D = 4 THEN", "END IF"});
  Lines expected = Join({ConditionFor("A = 7 ", "FALSE"), {" goto ENDIF1"},
                         ConditionFor("B = 2 ", "FALSE"), {" goto ENDIF3", "C = 3", "ENDIF3", "ENDIF1"},
                         ConditionFor("D = 4 ", "FALSE"), {" goto ENDIF2", "ENDIF2"}});
  EXPECT_EQ(r.result, expected);
  EXPECT_EQ(r.s.FoundCount, 3);
  EXPECT_EQ(r.s.IfCount, 3);
  EXPECT_EQ(r.s.ErrorCount, 0);
}

TEST(CompileIfs, ThreeLevelsTakeThreeScans) {
  IfRun r;
  RunIfs(r, {"IF A = 7 THEN", "IF B = 7 THEN", "IF C = 7 THEN", "X = 1", "END IF", "END IF", "END IF",
             "IF D = 7 THEN", "END IF"});
  Lines expected = Join({ConditionFor("A = 7 ", "FALSE"), {" goto ENDIF1"},
                         ConditionFor("B = 7 ", "FALSE"), {" goto ENDIF3"},
                         ConditionFor("C = 7 ", "FALSE"), {" goto ENDIF4", "X = 1", "ENDIF4", "ENDIF3", "ENDIF1"},
                         ConditionFor("D = 7 ", "FALSE"), {" goto ENDIF2", "ENDIF2"}});
  EXPECT_EQ(r.result, expected);
  EXPECT_EQ(r.s.FoundCount, 4);
}

// "IFX = 2" begins with the letters IF but is an assignment, and "ENDIF" without a space is an
// ordinary line, so both pass through untouched.
TEST(CompileIfs, ProgramWithoutIfIsUnchanged) {
  IfRun r;
  Lines program = {"A = 1", "ENDIF", "IFX = 2", " goto MAIN"};
  RunIfs(r, program);
  EXPECT_EQ(r.result, program);
  EXPECT_EQ(r.s.FoundCount, 0);
}

// A true condition falls past "goto ENDIF1" to the jump back to the loop; a false one leaves
// through ENDIF1.
TEST(CompileIfs, ForLoopBlockKeepsItsJumpInsideTheBlock) {
  IfRun r;
  RunIfs(r, {"I=1-1", "SysForLoop1", "I=I+1", "IF I < 10 THEN", " goto SysForLoop1", "END IF"});
  EXPECT_EQ(r.result, Join({{"I=1-1", "SysForLoop1", "I=I+1"}, ConditionFor("I < 10 ", "FALSE"),
                            {" goto ENDIF1", " goto SysForLoop1", "ENDIF1"}}));
}

// "ENDIF" stays as text and closes nothing. "END IF 'done" matches on its first six characters,
// and the label replaces the whole line, remark included.
TEST(CompileIfs, EndIfIsRecognisedByItsFirstSixCharactersOnly) {
  IfRun r;
  RunIfs(r, {"IF A = 7 THEN", "ENDIF", "B = 1", "END IF 'done"});
  EXPECT_EQ(r.result, Join({ConditionFor("A = 7 ", "FALSE"), {" goto ENDIF1", "ENDIF", "B = 1", "ENDIF1"}}));
}

TEST(CompileIfs, ConditionEndsAtTheWordThen) {
  // THEN inside a name (STRENGTHEN, THENCE) does not end the condition.
  IfRun r;
  RunIfs(r, {"IF STRENGTHEN = THENCE THEN", "END IF"});
  EXPECT_EQ(r.result, Join({ConditionFor("STRENGTHEN = THENCE", "FALSE"), {" goto ENDIF1", "ENDIF1"}}));
  EXPECT_EQ(r.s.ErrorCount, 0);
}

TEST(CompileIfs, StrayEndIfIsReportedWithTheIfItBlocks) {
  IfRun r;
  RunIfs(r, {"END IF", "IF A = 1 THEN", "B = 1", "END IF"});
  // The stray END IF keeps the depth one too low, so the IF after it is never
  // outermost: nothing is converted, and all three lines are reported.
  Lines program = {"END IF", "IF A = 1 THEN", "B = 1", "END IF"};
  EXPECT_EQ(r.result, program);
  EXPECT_EQ(r.s.FoundCount, 0);
  EXPECT_EQ(testing::ErrorsOf(r.s), (Lines{"END IF without IF! Command:END IF",
                                           "IF not compiled, an END IF before it has no IF! Command:IF A = 1 THEN",
                                           "END IF without IF! Command:END IF"}));
}

// The unclosed IF still takes number 1 and keeps its goto, but no ENDIF1 line is written, so the
// error message is what reveals the dangling jump.
TEST(CompileIfs, MissingEndIfGetsNoLabel) {
  IfRun r;
  RunIfs(r, {"IF A = 7 THEN", "B = 1", "IF C = 7 THEN", "D = 1", "END IF"});
  // The second IF is nested under the open first one, so its END IF closes it.
  EXPECT_EQ(r.result, Join({ConditionFor("A = 7 ", "FALSE"), {" goto ENDIF1", "B = 1"},
                            ConditionFor("C = 7 ", "FALSE"), {" goto ENDIF2", "D = 1", "ENDIF2"}}));
  EXPECT_EQ(testing::ErrorsOf(r.s), (Lines{"No corresponding END IF for \"IF A = 7 THEN\""}));
}

// Without THEN the rest of the line is taken as the condition, and the block is numbered and
// closed as usual, so the following IF still gets 2.
TEST(CompileIfs, IfWithoutThenIsReportedAndStillPairs) {
  IfRun r;
  RunIfs(r, {"IF A = 7", "B = 1", "END IF", "IF C = 2 THEN", "END IF"});
  EXPECT_EQ(r.result, Join({ConditionFor("A = 7", "FALSE"), {" goto ENDIF1", "B = 1", "ENDIF1"},
                            ConditionFor("C = 2 ", "FALSE"), {" goto ENDIF2", "ENDIF2"}}));
  // Stops here on a wrong count, since the next check reads message 1, the first slot of a list
  // counted from 1.
  ASSERT_EQ(r.s.ErrorCount, 1);
  EXPECT_EQ(r.s.ErrorMessages[1], "Missing THEN in IF command! Command:IF A = 7");
}

// A count left at 7 would give ENDIF8 if the pass did not reset it.
TEST(CompileIfs, CountRestartsWithEachRun) {
  IfRun r;
  r.s.IfCount = 7;
  RunIfs(r, {"IF A = 1 THEN", "END IF"});
  EXPECT_EQ(r.result.back(), "ENDIF1");
}

// With the condition compiler in place: the exact lines of a compiled block.
TEST(CompileIfs, GoldenConditionCode) {
  REQUIRE_CONDITION_COMPILER();
  IfRun r;
  // For A = 5 the subtraction sets Z when equal, and btfss then skips the goto into the body. The
  // bit test needs no subtraction: btfss skips the goto when PORTB.3 is set.
  RunIfs(r, {"IF A = 5 THEN", "B = 1", "END IF", "IF PORTB.3 1 THEN", "END IF"});
  EXPECT_EQ(r.result, (Lines{" movlw 5", " subwf A,W", " btfss STATUS, Z", " goto ENDIF1", "B = 1", "ENDIF1",
                             " btfss PORTB,3", " goto ENDIF2", "ENDIF2"}));
}

// The FOR worked example after the IF pass.
TEST(CompileIfs, GoldenForLoopBlock) {
  REQUIRE_CONDITION_COMPILER();
  IfRun r;
  testing::LoadProgram(r.s, {"FOR I = 1 TO 10", "B = B + I", "NEXT I"});
  CompileForLoops(r.s);
  CompileIfs(r.s);
  EXPECT_EQ(testing::ProgramOf(r.s), (Lines{"I=1-1", "SysForLoop1", "I=I+1", "B = B + I", " movlw 10", " subwf I,W",
                                            " btfsc STATUS, C", " goto ENDIF1", " goto SysForLoop1", "ENDIF1"}));
}

}  // namespace
}  // namespace kestrel
