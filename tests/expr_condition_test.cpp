/*
 * Checks what the text of a condition compiles to: a few PIC instruction lines that normally close
 * with a bit-test skip. The helper runs CompileCondition on a CompilerState and gathers the lines
 * it left there, which the golden table compares whole and the later tests search or read from the
 * end. The last part turns to the choice of form, first on a table of conditions and then on
 * random ones set against a character-counting rule. Tests that reuse one state do so with its
 * error count and declared variables carried over between calls.
 */
#include "compiler/expr/condition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "compiler/expr/tree.h"
#include "tests/expr_fixture.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

using test::Declare;

// The text is copied first because CompileCondition rewrites the string it is given.
// ConditionLines is filled from index 1, so the loop runs from 1 up to and including
// ConditionLineCount.
Lines Condition(CompilerState& s, const std::string& condition, const std::string& sense) {
  std::string text = condition;
  CompileCondition(s, text, sense);
  Lines lines;
  for (int i = 1; i <= s.ConditionLineCount; i++) lines.push_back(s.ConditionLines[i]);
  return lines;
}

TEST(ConditionGolden, WorkedExamples) {
  struct Case {
    const char* condition;
    const char* sense;
    Lines lines;
  };
  // The sense says when the instruction after the skip runs. "A = 5" with FALSE computes A - 5 and
  // skips on Z set, so the next instruction runs only when A is not 5. For "A > 10" the literal is
  // parked in SysIFTemp, since subwf subtracts W from a register: 10 - A borrows and clears C
  // exactly when A is above 10.
  const Case cases[] = {
      {"A = 5", "FALSE", {" movlw 5", " subwf A,W", " btfss STATUS, Z"}},
      {"5 = A", "FALSE", {" movlw 5", " subwf A,W", " btfss STATUS, Z"}},
      {"A ~ B", "TRUE", {" movf B,W", " subwf A,W", " btfss STATUS, Z"}},
      {"A < B", "TRUE", {" movf B,W", " subwf A,W", " btfss STATUS, C"}},
      {"A > 10", "FALSE", {" movlw 10", " movwf SysIFTemp", " movf A,W", " subwf SysIFTemp,W", " btfsc STATUS, C"}},
      {"A { B", "TRUE", {" movf A,W", " subwf B,W", " btfsc STATUS, C"}},
      {"a } b", "true", {" movf B,W", " subwf A,W", " btfsc STATUS, C"}},
      {"A = B", "when False", {" movf B,W", " subwf A,W", " btfss STATUS, Z"}},  // sense word anywhere
      {"portb.3 off", "TRUE", {" btfss PORTB,3"}},
      {"PORTB.3 1", "TRUE", {" btfsc PORTB,3"}},
      {"PORTB.3 1", "FALSE", {" btfss PORTB,3"}},
      {"COUNT.9 1", "FALSE", {" btfss COUNT_H,1"}},
      {"PORTA.0 = 1", "TRUE", {" btfsc PORTA,0"}},
      {"PORTA.0=0", "TRUE", {" btfss PORTA,0"}},
      {"PORTA.0 ON", "TRUE", {" btfsc PORTA,0"}},
      {"PORTA.0", "TRUE", {" btfsc PORTA,0"}},
      {"PORTA.0 ~ 1", "TRUE", {" btfss PORTA,0"}},
      {"3 = 3", "TRUE", {" movlw 3", " movwf SysIFTemp", " movlw 3", " subwf SysIFTemp,W", " btfsc STATUS, Z"}},
      {"A+1 = B",
       "FALSE",
       {" movlw 1", " addwf A,W", " movwf SysTemp1", " movf SysTemp1,W", " movwf SysCalcTempA", " movf B,W",
        " movwf SysCalcTempB", " call SysCompEqual", " movf SysCalcTempX,W", " movwf SysIFTemp",
        " btfsc STATUS, Z"}},
      {"X", "TRUE", {"SysIFTemp=X", " btfss STATUS, Z"}},
      {"x + 1", "FALSE", {"SysIFTemp=X + 1", " btfsc STATUS, Z"}},
  };
  for (const Case& c : cases) {
    CompilerState s;
    // COUNT has to be a word for the COUNT.9 case: bit 9 lies in the high byte, as bit 9 - 8 = 1
    // of COUNT_H.
    Declare(s, "COUNT", "WORD");
    EXPECT_EQ(Condition(s, c.condition, c.sense), c.lines) << c.condition << " / " << c.sense;
  }
}

TEST(ConditionForms, ByteComparisonNeverCallsLibrary) {
  const char* conditions[] = {"A = B", "A ~ 7", "A < B", "9 > B", "A { 0x10", "A } b'11'"};
  for (const char* condition : conditions) {
    CompilerState s;
    for (const std::string& line : Condition(s, condition, "TRUE"))
      EXPECT_EQ(line.find("call"), std::string::npos) << condition;
  }
}

TEST(ConditionForms, WordOperandGoesThroughSixteenBitCalculation) {
  CompilerState s;
  Declare(s, "W", "WORD");
  Lines lines = Condition(s, "W < B", "TRUE");
  ASSERT_GE(lines.size(), 3u);
  // Read from the end, so that the lines loading the operands are left open: the call stands
  // fourth from last, the store to SysIFTemp second from last and the skip last.
  EXPECT_EQ(lines[lines.size() - 4], " call SysCompLessThan16");
  EXPECT_EQ(lines[lines.size() - 2], " movwf SysIFTemp");
  EXPECT_EQ(lines.back(), " btfss STATUS, Z");
  // found even when it first occurs inside a longer name, and next to "~"
  CompilerState t;
  Declare(t, "COUNT", "WORD");
  Lines other = Condition(t, "COUNTER ~ COUNT", "TRUE");
  EXPECT_NE(std::find(other.begin(), other.end(), " call SysCompNotEqual16"), other.end());
}

TEST(ConditionForms, TwoOperatorsAreCalculated) {
  CompilerState s;
  // The minus and the less-than make two operators, which is enough to leave the simple
  // subtract-and-skip form. CompileCondition is called directly here because the helper would hide
  // the change to the text.
  std::string text = "A - 1 < B";
  CompileCondition(s, text, "TRUE");
  EXPECT_EQ(text, "A-1<B");  // blanks removed on return
  Lines lines;
  for (int i = 1; i <= s.ConditionLineCount; i++) lines.push_back(s.ConditionLines[i]);
  EXPECT_NE(std::find(lines.begin(), lines.end(), " call SysCompLessThan"), lines.end());
  EXPECT_EQ(lines.back(), " btfss STATUS, Z");
}

TEST(ConditionForms, LowerCaseCalculatedConditionNamesUpperCaseVariables) {
  CompilerState s;
  Lines lines = Condition(s, "a + 1 = b", "TRUE");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], " addwf A,W");
  EXPECT_NE(std::find(lines.begin(), lines.end(), " movf B,W"), lines.end());
}

TEST(ConditionForms, WordOperatorsAreCompiled) {
  CompilerState s;
  Lines lines = Condition(s, "A = 1 AND B = 2", "TRUE");
  ASSERT_GE(lines.size(), 3u);
  // The two comparisons are joined by a bitwise AND, and the Z flag it sets survives a movwf up to
  // the closing skip.
  EXPECT_EQ(lines[lines.size() - 3], " andwf SysTemp2,W");
  for (int i = 1; i <= s.Variables.Count(); i++) EXPECT_NE(s.Variables.NameAt(i), "BANDC");
  // NOT alone: a plain condition, compiled later as an assignment
  CompilerState t;
  EXPECT_EQ(Condition(t, "NOT A", "TRUE"), (Lines{"SysIFTemp=! A", " btfss STATUS, Z"}));
}

TEST(ConditionForms, ConstantConditionSetsTheFlag) {
  CompilerState s;
  // Loading a constant with movlw and movwf leaves Z untouched, so the movf of SysIFTemp onto
  // itself is what gives the skip a valid flag.
  EXPECT_EQ(Condition(s, "1", "TRUE"), (Lines{"SysIFTemp=1", " movf SysIFTemp,F", " btfss STATUS, Z"}));
  EXPECT_EQ(Condition(s, "0", "FALSE"), (Lines{"SysIFTemp=0", " movf SysIFTemp,F", " btfsc STATUS, Z"}));
  // a calculated condition that folds to a constant
  Lines folded = Condition(s, "2*3+1", "TRUE");
  EXPECT_EQ(folded, (Lines{" movlw 1", " movwf SysIFTemp", " movf SysIFTemp,F", " btfss STATUS, Z"}));
}

TEST(ConditionForms, WordValueTestsBothBytes) {
  CompilerState s;
  Declare(s, "W", "WORD");
  // Both bytes are ORed before the skip. A word of 256 has a low byte of 0 and would count as
  // false if that byte were tested alone.
  EXPECT_EQ(Condition(s, "W", "TRUE"), (Lines{" movf W,W", " iorwf W_H,W", " movwf SysIFTemp", " btfss STATUS, Z"}));
  Lines sum = Condition(s, "W + 1", "FALSE");
  ASSERT_GE(sum.size(), 4u);
  EXPECT_EQ(sum[sum.size() - 4], " movf SysTemp1,W");
  EXPECT_EQ(sum[sum.size() - 3], " iorwf SysTemp1_H,W");
  EXPECT_EQ(sum.back(), " btfsc STATUS, Z");
}

TEST(ConditionForms, ResetsLinesAndTemporaries) {
  CompilerState s;
  // The state is shared on purpose: this longer condition leaves lines and temporaries behind that
  // the next calls must clear. The following one yields 3 lines, so slot 4 must be blank again,
  // and the third must number its temporaries from SysTemp1.
  Condition(s, "A+1 = B+2", "TRUE");
  Lines second = Condition(s, "A = 5", "TRUE");
  EXPECT_EQ(second.size(), 3u);
  EXPECT_EQ(s.ConditionLines[4], "");
  Lines third = Condition(s, "A+1 = B", "TRUE");
  EXPECT_EQ(third[2], " movwf SysTemp1");
}

TEST(ConditionForms, BracketsGoThroughTheCalculation) {
  CompilerState s;
  // FormOfCondition calls a bracketed comparison Simple, yet compiling it still ends in the
  // calculation, and no bracket may reach the instruction lines.
  Lines lines = Condition(s, "(A = 5)", "TRUE");
  EXPECT_NE(std::find(lines.begin(), lines.end(), " call SysCompEqual"), lines.end());
  for (const std::string& line : lines) EXPECT_EQ(line.find('('), std::string::npos) << line;
  EXPECT_EQ(s.ErrorCount, 0);
  Condition(s, "(A = 5", "TRUE");
  // The count was 0 just before, so the unclosed bracket must add exactly one error.
  EXPECT_EQ(s.ErrorCount, 1);
}

TEST(ConditionErrors, MissingOperandIsReported) {
  CompilerState s;
  Lines lines = Condition(s, "A = ", "TRUE");
  EXPECT_EQ(s.ErrorCount, 1);
  // After the error the operand lines are absent, but the closing skip is still written.
  EXPECT_EQ(lines, (Lines{" btfss STATUS, Z"}));
}

TEST(ConditionForms, ReadFromTheTree) {
  CompilerState s;
  Declare(s, "COUNT", "WORD");
  // Plain has at most one operator and neither a comparison nor a dot, so "A + 1" is Plain while
  // the dot alone makes "1.5" Simple. Signs count as operators, which makes "A = -3" Calculated.
  // Two rows depart from counting characters: "A << 1" is one operator to the tree, and MOD counts
  // although it is a word. "A = (1" does not parse and falls to Calculated.
  const struct {
    const char* condition;
    ConditionForm form;
  } cases[] = {
      {"A", ConditionForm::Plain},           {"NOT A", ConditionForm::Plain},
      {"A + 1", ConditionForm::Plain},       {"F(1, 2)", ConditionForm::Plain},
      {"A = B", ConditionForm::Simple},      {"A~5", ConditionForm::Simple},
      {"PORTB.0", ConditionForm::Simple},    {"PORTB.0 ON", ConditionForm::Simple},
      {"(A = 1)", ConditionForm::Simple},    {"1.5", ConditionForm::Simple},
      {"A + 1 + 2", ConditionForm::Calculated}, {"A = -3", ConditionForm::Calculated},
      {"A = +2", ConditionForm::Calculated},    {"A = - -1", ConditionForm::Calculated},
      {"A~1&B~2", ConditionForm::Calculated},   {"COUNT MOD 3 = 1", ConditionForm::Calculated},
      {"A << 1", ConditionForm::Plain},         {"A = (1", ConditionForm::Calculated},
  };
  for (const auto& c : cases) EXPECT_EQ(FormOfCondition(s, c.condition), c.form) << c.condition;
}

// The forms were once chosen by counting characters of the text: plain without any of
// "=~<>{}." and calculated with two of "=~<>{}+-*/&|#!". On conditions in the passes'
// writing the tree gives the same form (a text that is no expression excepted: that is
// now calculated, where the simple form gave way to the calculated one before).
ConditionForm FormByCharacters(const std::string& text) {
  auto count = [&text](const std::string& set) {
    int n = 0;
    for (char c : text) n += set.find(c) != std::string::npos ? 1 : 0;
    return n;
  };
  // The test for two operators must come first: "A+1+2" has no comparison or dot and would
  // otherwise pass as Plain.
  if (count("=~<>{}+-*/&|#!") >= 2) return ConditionForm::Calculated;
  return count("=~<>{}.") == 0 ? ConditionForm::Plain : ConditionForm::Simple;
}

// Builds a random condition by recursion, with depth limiting the nesting. ANDY is among the
// operands because it begins with the operator word AND, and "- -2" because its two signs alone
// make a condition Calculated.
std::string GeneratedCondition(std::mt19937& rng, int depth) {
  static const char* const kOperands[] = {"A", "B", "COUNT", "5", "300", "PORTB.0", "A.1", "-3", "+2", "(A)",
                                          "0", "1.5", "ANDY", "x", "!PORTB.1", "- -2", "F(1)"};
  static const char* const kOperators[] = {" + ", " - ", " * ", " / ", " = ", " ~ ", " < ", " } ",
                                           "&", "|", "#", "=", "~", "{", ">"};
  // One draw in three stops early, so shapes vary below the depth limit. The 17 here must match
  // the number of operands in the table.
  if (depth == 0 || rng() % 3 == 0) return kOperands[rng() % 17];
  // Values 0 to 14 index the 15 operators, 15 puts a NOT in front and 16 adds brackets. Adding an
  // operator means moving all three numbers.
  const int pick = static_cast<int>(rng() % 17);
  if (pick == 15) return "!" + GeneratedCondition(rng, depth - 1);
  if (pick == 16) return "(" + GeneratedCondition(rng, depth - 1) + ")";
  return GeneratedCondition(rng, depth - 1) + kOperators[pick] + GeneratedCondition(rng, depth - 1);
}

TEST(ConditionForms, AgreeWithTheCharacterCountOnGeneratedConditions) {
  CompilerState s;
  Declare(s, "COUNT", "WORD");
  std::mt19937 rng(11);
  int compared = 0;
  for (int i = 0; i < 20000; i++) {
    const std::string condition = GeneratedCondition(rng, static_cast<int>(rng() % 4));
    // Text without a tree is Calculated by rule, whatever its characters count to, so comparing it
    // would report false differences.
    if (!ParseExpression(condition).tree) continue;
    compared++;
    EXPECT_EQ(FormOfCondition(s, condition), FormByCharacters(condition)) << condition;
  }
  // Guards against an empty success: if the parser began to refuse most of the 20000 conditions,
  // the loop would compare little and still pass.
  EXPECT_GT(compared, 15000);
}

TEST(ContainsWordVariable, WordsStandingAlone) {
  CompilerState s;
  Declare(s, "COUNT", "WORD");
  Declare(s, "B");
  // The result is -1 for found and 0 for not found, so compare it with 0 and not with 1. Case is
  // ignored, and the name must stand alone: COUNTER and COUNT_H do not match, while an operator
  // such as & ends a name as a blank does.
  EXPECT_EQ(ContainsWordVariable(s, "count + 1"), -1);
  EXPECT_EQ(ContainsWordVariable(s, "B+1"), 0);
  EXPECT_EQ(ContainsWordVariable(s, "COUNTER"), 0);
  EXPECT_EQ(ContainsWordVariable(s, "COUNT_H"), 0);
  EXPECT_EQ(ContainsWordVariable(s, "X&COUNT"), -1);
}

}  // namespace
}  // namespace kestrel
