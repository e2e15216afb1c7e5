// Conditions compiled straight to branches (optimising): which conditions qualify, the
// code of each kind of part, and the unoptimised path left as it was. That the code
// runs right is shown by the suite program branch_conditions.bas and the differential
// tester.
#include "compiler/expr/branches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/expr/condition.h"
#include "tests/expr_fixture.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

// Bytes A, B, C; words W, V; an INTEGER I.
void DeclareNames(CompilerState& s) {
  test::Declare(s, "A");
  test::Declare(s, "B");
  test::Declare(s, "C");
  test::Declare(s, "W", "WORD");
  test::Declare(s, "V", "WORD");
  test::Declare(s, "I", "INTEGER");
}

TEST(BranchConditions, QualifyWhenMadeOfComparisonsBitsAndLogic) {
  CompilerState s;
  DeclareNames(s);
  for (const char* condition :
       {"A = 3", "3 < A", "a <> b", "W < 1000", "W >= V", "A > W", "1000 = W", "W = 65535", "A.3", "W.12",
        "A.0 = 1", "A.7 <> 0", "A = 3 AND B <> 4", "NOT A = B", "NOT (A < 3 OR W > 9) AND C.1",
        "A = 1 & B = 2 | C ~ 3", "(A = 1)", "!A { B", "A >= 0"})
    EXPECT_TRUE(CompilesAsBranches(s, condition)) << condition;
  // A calculation, two constants, a result known while compiling, a value tested for
  // zero, XOR, a signed constant, a NOT of a bit (NOT 1 is not zero), a bit compared
  // with 2 or with a variable, a bit written on the right, an INTEGER, an array
  // element or a function, a fraction and a number beyond 16 bits.
  for (const char* condition :
       {"A + 1 = B", "3 = 3", "A < 300", "W", "A", "A = 1 XOR B = 2", "A > -1", "NOT A.0", "NOT (A.0 AND B = 1)",
        "A.0 = 2", "A.0 = B", "1 = A.0", "I < 5", "A(2) = 1", "A = 2.5", "W < 70000", "A AND B", "PORTA.0 ON"})
    EXPECT_FALSE(CompilesAsBranches(s, condition)) << condition;
}

TEST(BranchConditions, WorkedExamples) {
  struct Case {
    const char* condition;
    bool jumpWhenTrue;
    Lines code;
  };
  const Case cases[] = {
      {"A = 3", false, {" movlw 3", " subwf A,W", " btfss STATUS, Z", " goto T"}},
      {"A = 0", true, {" movf A,W", " btfsc STATUS, Z", " goto T"}},
      // A constant goes to the right; A > 9 subtracts A from it with sublw.
      {"10 > A", false, {" movlw 10", " subwf A,W", " btfsc STATUS, C", " goto T"}},
      {"A > 9", false, {" movf A,W", " sublw 9", " btfsc STATUS, C", " goto T"}},
      {"A < B", true, {" movf B,W", " subwf A,W", " btfss STATUS, C", " goto T"}},
      {"A > B", true, {" movf A,W", " subwf B,W", " btfss STATUS, C", " goto T"}},
      // Orderings against 0 and 1 are tests for zero.
      {"A > 0", false, {" movf A,W", " btfsc STATUS, Z", " goto T"}},
      {"W < 1", false, {" movf W,W", " iorwf W_H,W", " btfss STATUS, Z", " goto T"}},
      // Equality with 1 or 255 is the byte less or plus one tested for zero, in each byte
      // of a word; an ordering against 255 still subtracts.
      {"A = 1", true, {" decf A,W", " btfsc STATUS, Z", " goto T"}},
      {"1 <> A", true, {" decf A,W", " btfss STATUS, Z", " goto T"}},
      {"A = 255", false, {" incf A,W", " btfss STATUS, Z", " goto T"}},
      {"A < 255", true, {" movlw 255", " subwf A,W", " btfss STATUS, C", " goto T"}},
      {"W = 511",
       true,
       {" decf W_H,W", " btfss STATUS, Z", " goto SysCondT_1", " incf W,W", " btfsc STATUS, Z", " goto T",
        "SysCondT_1"}},
      {"W <> 256", true, {" decf W_H,W", " btfss STATUS, Z", " goto T", " movf W,W", " btfss STATUS, Z", " goto T"}},
      // A word: the high bytes decide unless they are equal.
      {"W < 1000",
       false,
       {" movlw 3", " subwf W_H,W", " btfss STATUS, Z", " goto SysCondT_1", " movlw 232", " subwf W,W",
        "SysCondT_1", " btfsc STATUS, C", " goto T"}},
      {"W = V",
       true,
       {" movf V_H,W", " subwf W_H,W", " btfss STATUS, Z", " goto SysCondT_1", " movf V,W", " subwf W,W",
        " btfsc STATUS, Z", " goto T", "SysCondT_1"}},
      // A byte against a word: the byte's high byte is 0.
      {"A <> W", true, {" movf W_H,W", " btfss STATUS, Z", " goto T", " movf W,W", " subwf A,W",
                        " btfss STATUS, Z", " goto T"}},
      // AND jumps out on its first false part, OR on its first true part.
      {"A = 3 AND B <> 4",
       false,
       {" movlw 3", " subwf A,W", " btfss STATUS, Z", " goto T", " movlw 4", " subwf B,W", " btfsc STATUS, Z",
        " goto T"}},
      {"A = 3 OR B.2",
       false,
       {" movlw 3", " subwf A,W", " btfsc STATUS, Z", " goto SysCondT_1", " btfss B,2", " goto T", "SysCondT_1"}},
      {"NOT (A = 3 OR W.9 = 0)", true,
       {" movlw 3", " subwf A,W", " btfsc STATUS, Z", " goto SysCondT_1", " btfsc W_H,1", " goto T", "SysCondT_1"}},
  };
  for (const Case& c : cases) {
    CompilerState s;
    DeclareNames(s);
    ASSERT_TRUE(CompilesAsBranches(s, c.condition)) << c.condition;
    EXPECT_EQ(BranchCode(s, c.condition, c.jumpWhenTrue, "T"), c.code) << c.condition;
  }
}

// ConditionJump takes the branches only when optimising; with /O0 it is the condition
// compiler's code and the jump, as before.
TEST(BranchConditions, ConditionJumpBranchesOnlyWhenOptimising) {
  for (const char* condition : {"A = 3 AND B <> 4", "W < 1000", "A > B", "A + 1 = B"}) {
    CompilerState plain;
    DeclareNames(plain);
    plain.Optimise = false;
    std::string text = condition;
    CompileCondition(plain, text, "FALSE");
    Lines expected;
    for (int k = 1; k <= plain.ConditionLineCount; k++) expected.push_back(plain.ConditionLines[k]);
    expected.push_back(" goto ENDIF1");
    CompilerState unoptimised;
    DeclareNames(unoptimised);
    unoptimised.Optimise = false;
    EXPECT_EQ(ConditionJump(unoptimised, condition, "FALSE", "ENDIF1"), expected) << condition;

    CompilerState optimised;
    DeclareNames(optimised);
    const Lines code = ConditionJump(optimised, condition, "FALSE", "ENDIF1");
    if (CompilesAsBranches(optimised, condition)) {
      EXPECT_EQ(code, BranchCode(optimised, condition, false, "ENDIF1")) << condition;
      for (const std::string& line : code) EXPECT_EQ(line.find("SysComp"), std::string::npos) << condition;
    } else {
      EXPECT_EQ(code, expected) << condition;
    }
  }
}

}  // namespace
}  // namespace kestrel
