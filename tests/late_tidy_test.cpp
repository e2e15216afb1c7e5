/*
 * Checks three late passes on compiler states filled by hand: removing variables named like chip
 * registers, folding an IF's jump around a single instruction, and moving loop labels above the
 * function calls their test depends on. The table-driven tests pass each case to a small helper
 * that fills a fresh state, runs one pass and returns the resulting lines. The folding pass works
 * on the instruction list and the label pass on the plain program lines, so each helper loads its
 * own form. The last test chains the passes, moving labels before the list is built from the
 * lines, and runs the result in gpsim.
 */
#include <gtest/gtest.h>

#include "compiler/backend/banks.h"
#include "compiler/passes.h"
#include "tests/late_support.h"

namespace kestrel::late {
namespace {

using Lines_ = std::vector<std::string>;

// PORTB, STATUS and TRISB, listed twice, must go. PORTBCOPY guards against matching on a prefix,
// and the four survivors must keep their order.
TEST(TidyVariables, RemovesExactRegisterNamesOnly) {
  CompilerState s;
  // The names come from the installed gputils header. If it can't be opened the register table
  // stays empty, no name matches and the count below fails.
  LoadChipRegisters(s, "16F628A");
  // TMR1 appears once; names merged by the variable sort may also repeat a register.
  SetVariables(s, {{"COUNT", 0}, {"PORTB", 0}, {"PORTBCOPY", 0}, {"STATUS", 0}, {"portb", 0}, {"TRISB", 0},
                   {"TRISB", 0}, {"X", 0}});
  TidyVariables(s);
  ASSERT_EQ(s.Variables.Count(), 4);
  EXPECT_EQ(s.Variables.NameAt(1), "COUNT");
  EXPECT_EQ(s.Variables.NameAt(2), "PORTBCOPY");
  EXPECT_EQ(s.Variables.NameAt(3), "portb");  // register names compare with their case
  EXPECT_EQ(s.Variables.NameAt(4), "X");
  // One past the last entry: it must read as empty, not show a name left over from before the
  // removal.
  EXPECT_EQ(s.Variables.NameAt(5), "");
}

// No chip is loaded, so the register table is empty in both calls: first with no variables, then
// with one that must survive.
TEST(TidyVariables, EmptyTableAndNoRegisters) {
  CompilerState s;
  TidyVariables(s);
  EXPECT_EQ(s.Variables.Count(), 0);
  SetVariables(s, {{"A", 0}});
  TidyVariables(s);
  EXPECT_EQ(s.Variables.Count(), 1);
}

// The list holds lines in printed form, so the result must be compared with Printed lines, not raw
// ones.
Lines_ Optimised(const Lines_& lines) {
  CompilerState s;
  SetListedLines(s, lines);
  OptimiseIfs(s);
  return ListedLines(s);
}

// A fold inverts the skip and drops the goto and its label. In the first case Z set used to skip
// the goto and reach incf; afterwards Z clear skips incf, which is the same outcome. A skip passes
// over one instruction only, so longer blocks must keep their jump.
TEST(OptimiseIfs, FoldsOneInstructionBlocks) {
  struct Case {
    const char* what;
    Lines_ before, after;
  } cases[] = {
      {"worked example",
       {" movf X, F", " btfss STATUS, Z", " goto ENDIF4", " incf Y, F", "ENDIF4"},
       {" movf X, F", " btfsc STATUS, Z", " incf Y, F"}},
      {"two in a row, the walk resumes after each label",
       {" btfsc PORTB,0", " goto ENDIF1", " incf A, F", "ENDIF1", " btfss PORTB,1", " goto ENDIF2", " incf B, F",
        "ENDIF2", " clrf C"},
       {" btfss PORTB,0", " incf A, F", " btfsc PORTB,1", " incf B, F", " clrf C"}},
      {"a block of two instructions keeps its jump",
       {" btfss STATUS, Z", " goto ENDIF1", " incf A, F", " incf B, F", "ENDIF1"},
       {" btfss STATUS, Z", " goto ENDIF1", " incf A, F", " incf B, F", "ENDIF1"}},
      {"a jump not preceded by a skip is kept",
       {" movf A, W", " goto ENDIF1", " incf A, F", "ENDIF1"},
       {" movf A, W", " goto ENDIF1", " incf A, F", "ENDIF1"}},
      {"a jump to another label is kept",
       {" btfss STATUS, Z", " goto ENDIF2", " incf A, F", "ENDIF1"},
       {" btfss STATUS, Z", " goto ENDIF2", " incf A, F", "ENDIF1"}},
      {"a label with fewer than three lines above it",
       {" goto ENDIF1", " incf A, F", "ENDIF1"},
       {" goto ENDIF1", " incf A, F", "ENDIF1"}},
      {"a bank selection inside the block keeps the jump",
       {" btfss STATUS, Z", " goto ENDIF1", " banksel TRISB", " bsf TRISB, 1", "ENDIF1"},
       {" btfss STATUS, Z", " goto ENDIF1", " banksel TRISB", " bsf TRISB, 1", "ENDIF1"}},
      {"a label that another part of the condition still jumps to stays",
       {" btfss STATUS, Z", " goto ENDIF1", " btfsc PORTB,0", " goto ENDIF1", " incf A, F", "ENDIF1", " clrf C"},
       {" btfss STATUS, Z", " goto ENDIF1", " btfss PORTB,0", " incf A, F", "ENDIF1", " clrf C"}},
      {"a FOR loop's IF: the jump back is the single line",
       {" btfsc STATUS, C", " goto ENDIF3", " goto SysForLoop1", "ENDIF3", " clrf A"},
       {" btfss STATUS, C", " goto SysForLoop1", " clrf A"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Optimised(c.before), Printed(c.after)) << c.what;
}

// Works on the unformatted program lines, so the expected lines are compared exactly as written.
Lines_ Fixed(const Lines_& lines) {
  CompilerState s;
  SetLines(s, lines);
  FixFunctionCalls(s);
  return Lines(s);
}

// With the label below the call, a jump back would test the old result again. Calls to FN_ names
// directly above a loop head go inside the loop, along with a banksel made for them.
TEST(FixFunctionCalls, MovesLoopLabelsAboveFunctionCalls) {
  struct Case {
    const char* what;
    Lines_ before, after;
  } cases[] = {
      {"DO WHILE READKEY = 0",
       {" call FN_READKEY", "SysDoLoop_S1", " movf READKEY, W"},
       {"SysDoLoop_S1", " call FN_READKEY", " movf READKEY, W"}},
      {"conditional wait",
       {" clrf A", " call FN_BUTTON", "SysWaitLoop2", " movf BUTTON, W"},
       {" clrf A", "SysWaitLoop2", " call FN_BUTTON", " movf BUTTON, W"}},
      {"two functions in the head: both calls go inside the loop",
       {" clrf A", " call FN_A", " call FN_B", "SysDoLoop_S3", " movf A, W"},
       {" clrf A", "SysDoLoop_S3", " call FN_A", " call FN_B", " movf A, W"}},
      {"with the bank selection made for the calls",
       {" banksel STATUS", " call FN_A", "SysDoLoop_S1", " movf A, W"},
       {"SysDoLoop_S1", " banksel STATUS", " call FN_A", " movf A, W"}},
      {"a call before other lines stays",
       {" call FN_A", " movf A, W", "SysDoLoop_S1"},
       {" call FN_A", " movf A, W", "SysDoLoop_S1"}},
      {"a label before a call stays",
       {"SysDoLoop_S1", " call FN_A"},
       {"SysDoLoop_S1", " call FN_A"}},
      {"ordinary subroutine calls are not moved",
       {" call READKEY", "SysDoLoop_S1"},
       {" call READKEY", "SysDoLoop_S1"}},
      {"the loop end label is not a head",
       {" call FN_A", "SysDoLoop_E1"},
       {" call FN_A", "SysDoLoop_E1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Fixed(c.before), c.after) << c.what;
}

// DO WHILE READKEY = 0 with a loop body in bank 1: the function must run before every
// test. READKEY returns 1 on its fifth call, so the body runs four times.
TEST(FixFunctionCallsSim, FunctionInLoopHeadRunsOnEveryTest) {
  for (const char* chip : {"16F628A", "16F877A"}) {
    CompilerState s = StateFor(chip);
    // CALLS and READKEY lie in bank 0 and TESTS1 in bank 1, so each pass through the loop has to
    // switch banks and back.
    SetVariables(s, {{"CALLS", 0x20}, {"READKEY", 0x21}, {"TESTS1", 0xA0}});
    // The function leaves CALLS - 5 in W, so Z is set, and READKEY raised to 1, only when CALLS is
    // 5. At the loop head, READKEY = 0 sets Z and skips the exit jump.
    SetLines(s, {" clrf CALLS", " call FN_READKEY", "SysDoLoop_S1", " movf READKEY, F", " btfss STATUS, Z",
                 " goto SysDoLoop_E1", " incf TESTS1, F", " goto SysDoLoop_S1", "SysDoLoop_E1", "BASPROGRAMEND",
                 " sleep", " goto $", "", "FN_READKEY", " incf CALLS, F", " clrf READKEY", " movlw 5",
                 " subwf CALLS, W", " btfsc STATUS, Z", " incf READKEY, F", " return"});
    FixFunctionCalls(s);
    BuildInstructionList(s);
    AddBankSelection(s);
    OptimiseIfs(s);
    // If the label stayed below the call, READKEY would remain 0 and CALLS 1; the cycle limit then
    // ends the run and the checks below fail.
    SimResult r = AssembleAndRun(s, {0x20, 0x21, 0xA0});
    ASSERT_TRUE(r.assembled) << r.gpasmOutput;
    EXPECT_EQ(r.values[0x20], 5) << chip;
    EXPECT_EQ(r.values[0xA0], 4) << chip;
  }
}

}  // namespace
}  // namespace kestrel::late
