// Placing a routine at its one call, on small instruction lists: which routines move
// (and how the list reads afterwards), and which stay because moving them would change
// what the program does.
#include <gtest/gtest.h>

#include <string>

#include "compiler/backend/inlineonce.h"
#include "support/lists.h"

namespace kestrel {
namespace {

// The main program with `around` (the call and what stands beside it) in its middle, its
// end, and the routine BUMP with `body` before its return, between star lines.
std::string Program(const std::string& around, const std::string& body) {
  std::string main = " movlw 1\n movwf X\n" + around + "\n movwf Y\n goto $\n";
  std::string routine = "\n;****\n\nBUMP\n" + body + "\n return\n\n;****\n";
  return main + routine;
}

std::string Inlined(const std::string& program, InlineRange range = {0, 100000}) {
  InstructionList list = bench::ListOf(program, 2, 1);
  InlineOnceCalledRoutines(list, range, 0);
  return bench::CodeOf(list);
}

std::string Unchanged(const std::string& program) { return bench::CodeOf(bench::ListOf(program, 2, 1)); }

TEST(InlineOnce, TheBodyReplacesTheCallAndTheRoutineGoes) {
  const std::string program = Program(" call BUMP", " incf X, F\n bsf STATUS, RP0\n bcf STATUS, RP0");
  EXPECT_EQ(Inlined(program),
            " movlw 1\n movwf X\nBUMP\n incf X, F\n bsf STATUS, RP0\n bcf STATUS, RP0\n movwf Y\n goto $\n");
  // The call's place keeps a comment that names the routine; the routine's star lines go with it.
  InstructionList list = bench::ListOf(program, 2, 1);
  InlineOnceCalledRoutines(list, {0, list.size()}, 0);
  int stars = 0, placed = 0;
  for (const Instruction& e : list) {
    stars += e.text.rfind(";****", 0) == 0;
    placed += e.text == ";BUMP stands here, in place of its only call:";
  }
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(placed, 1);
}

// Each of these programs keeps its routine where it is.
TEST(InlineOnce, RoutinesThatMustStayAreLeftAlone) {
  const struct {
    const char* why;
    std::string program;
  } cases[] = {
      {"the call is skipped by a bit test", Program(" btfsc X, 0\n call BUMP", " incf X, F\n incf Y, F")},
      {"the call is skipped by decfsz, a label between", Program(" decfsz X, F\nHERE\n call BUMP", " incf X, F")},
      {"two calls", Program(" call BUMP\n call BUMP", " incf X, F")},
      {"a goto to the label as well", Program(" call BUMP\n goto BUMP", " incf X, F")},
      {"the label's address is taken", Program(" call BUMP\n movlw low BUMP", " incf X, F")},
      {"a retlw inside", Program(" call BUMP", " btfsc X, 0\n retlw 1\n incf X, F")},
      {"a return guarded by a skip", Program(" call BUMP", " btfsc X, 0\n return\n incf X, F")},
      {"a write to PCL", Program(" call BUMP", " movf X, W\n addwf PCL, F\n nop")},
      {"PCLATH set", Program(" call BUMP", " movlw 8\n movwf PCLATH\n incf X, F")},
      {"the enhanced core's brw", Program(" call BUMP", " brw\n nop")},
      {"a skip just before the return", Program(" call BUMP", " incf X, F\n btfss STATUS, Z")},
      {"a goto out of the routine", Program("THERE\n call BUMP", " incf X, F\n goto THERE")},
      {"a label inside that the program jumps to", Program(" call BUMP\n goto INSIDE", " incf X, F\nINSIDE\n incf Y, F")},
      {"a relative jump over the call", Program(" goto $+2\n call BUMP", " incf X, F\n incf Y, F")},
      {"a relative jump out of the body", Program(" call BUMP", " goto $+3\n incf X, F")},
      {"the routine calls itself", Program(" nop", " incf X, F\n call BUMP")},
  };
  for (const auto& c : cases) EXPECT_EQ(Inlined(c.program), Unchanged(c.program)) << c.why;
}

TEST(InlineOnce, CodeFallingIntoTheRoutineKeepsIt) {
  const std::string program = " call BUMP\n goto $\n incf Y, F\nBUMP\n incf X, F\n return\n";
  EXPECT_EQ(Inlined(program), Unchanged(program));
  // After a goto that no skip guards nothing falls in.
  const std::string jumpedOver = " call BUMP\n goto $\nBUMP\n incf X, F\n return\n";
  EXPECT_EQ(Inlined(jumpedOver), "BUMP\n incf X, F\n goto $\n");
  // A label of another routine just above: calls of that one run into this one.
  const std::string shared = " call ALIAS\n call BUMP\n call ALIAS\n goto $\nALIAS\nBUMP\n incf X, F\n return\n";
  EXPECT_EQ(Inlined(shared), Unchanged(shared));
  // A goto that a skip guards falls in when the skip is taken.
  const std::string guarded = " call BUMP\n sleep\n btfsc X, 0\n goto $\nBUMP\n incf X, F\n return\n";
  EXPECT_EQ(Inlined(guarded), Unchanged(guarded));
}

TEST(InlineOnce, JumpsWithinTheBodyMoveWithIt) {
  // A loop on its own label and a relative jump that lands on the return, which now
  // leads on after the call.
  const std::string program = Program(" call BUMP", "AGAIN\n decfsz X, F\n goto AGAIN\n btfsc Y, 0\n goto $+2\n incf Y, F");
  EXPECT_EQ(Inlined(program), " movlw 1\n movwf X\nBUMP\nAGAIN\n decfsz X, F\n goto AGAIN\n btfsc Y, 0\n goto $+2\n"
                              " incf Y, F\n movwf Y\n goto $\n");
}

TEST(InlineOnce, RoutinesCalledOnceFromEachOtherNest) {
  const std::string program =
      " call OUTER\n goto $\nOUTER\n incf X, F\n call INNER\n incf Y, F\n return\nINNER\n clrf Z\n return\n";
  EXPECT_EQ(Inlined(program), "OUTER\n incf X, F\nINNER\n clrf Z\n incf Y, F\n goto $\n");
  // Two that only call each other would have no place to go: both stay.
  const std::string ring = " goto $\nFIRST\n call SECOND\n return\nSECOND\n call FIRST\n return\n";
  EXPECT_EQ(Inlined(ring), Unchanged(ring));
}

TEST(InlineOnce, OnlyCallsInTheRangeAndOfTheNamedRoutine) {
  const std::string program = " call BUMP\n call OTHER\n goto $\nBUMP\n incf X, F\n return\nOTHER\n incf Y, F\n return\n";
  EXPECT_EQ(Inlined(program, {1, 100000}), " call BUMP\nOTHER\n incf Y, F\n goto $\nBUMP\n incf X, F\n return\n");
  EXPECT_EQ(Inlined(program, {0, 100000, "BUMP"}), "BUMP\n incf X, F\n call OTHER\n goto $\nOTHER\n incf Y, F\n return\n");
}

// The interrupt handler placed at the vector's call: the program's first entry, after
// the vector, moves on by the entries that came in front of it.
TEST(InlineOnce, TheProgramStartMovesWithTheHandler) {
  CompilerState s;
  s.Optimise = true;
  s.Program = bench::ListOf(" movwf SAVEW\n call SysInterruptHandler\n retfie\nMAIN\n goto $\nSysInterruptHandler\n incf X, F\n return\n", 2, 1);
  s.ProgramStart = 3;
  InlineInterruptHandler(s);
  EXPECT_EQ(bench::CodeOf(s.Program), " movwf SAVEW\nSysInterruptHandler\n incf X, F\n retfie\nMAIN\n goto $\n");
  ASSERT_LT(s.ProgramStart, s.Program.size());
  EXPECT_EQ(s.Program[s.ProgramStart].label, "MAIN");
  // The handler's return to bank 0 goes where the vector restores STATUS after it, unless
  // a skip would pass over it.
  const std::string restore = " swapf SysIntSaveStatus, W\n movwf STATUS\n retfie\nMAIN\n goto $\n";
  for (const bool skipped : {false, true}) {
    CompilerState v;
    v.Program = bench::ListOf(" movwf SysIntSaveW\n call SysInterruptHandler\n" + restore + "SysInterruptHandler\n" +
                                  (skipped ? " btfss X, 0\n" : " incf X, F\n") + "DONE\n bcf STATUS, RP0\n return\n",
                              2, 1);
    v.ProgramStart = 5;
    InlineInterruptHandler(v);
    EXPECT_EQ(bench::CodeOf(v.Program), std::string(" movwf SysIntSaveW\nSysInterruptHandler\n") +
                                            (skipped ? " btfss X, 0\nDONE\n bcf STATUS, RP0\n" : " incf X, F\nDONE\n") +
                                            restore);
    ASSERT_LT(v.ProgramStart, v.Program.size());
    EXPECT_EQ(v.Program[v.ProgramStart].label, "MAIN");
  }
  // Without optimising nothing moves.
  CompilerState plain;
  plain.Optimise = false;
  plain.Program = bench::ListOf(" call SysInterruptHandler\n retfie\nSysInterruptHandler\n return\n", 2, 1);
  plain.ProgramStart = 2;
  InlineInterruptHandler(plain);
  EXPECT_EQ(plain.Program.size(), 4u);
}

}  // namespace
}  // namespace kestrel
