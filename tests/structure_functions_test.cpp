// Functions: uses taken out of lines into call lines, over hand-made program text.
#include "compiler/passes.h"
#include "tests/structure_fixture.h"

namespace {

using structure::Lines;
using structure::Program;

struct FunctionCase {
  const char* line;
  Lines expected;
};

// ADD(A, B) and READKEY, in that order in the subroutine table.
class FunctionUse : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(FunctionUse, PutsACallLineInFrontOfTheLineForEachUse) {
  Program p;
  p.Routine("FN_ADD(A, B)", {"ADD = A + B"}, 1);
  p.Routine("FN_READKEY", {"READKEY = PORTB"}, 1);
  p.Lines({GetParam().line});
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.ProgramText(), GetParam().expected);
  EXPECT_EQ(p.s.ErrorCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, FunctionUse,
    ::testing::Values(
        FunctionCase{"Y = ADD(1, 2) + 3", {"FN_ADD(1, 2)", "Y = ADD + 3"}},
        // A result that another call would overwrite before the line reads it is copied.
        FunctionCase{"Z = ADD(X, 1) + ADD(Y, 2)",
                     {"FN_ADD(X, 1)", "SYSFNRESULT1=ADD", "FN_ADD(Y, 2)", "Z = SYSFNRESULT1 + ADD"}},
        FunctionCase{"Z = ADD(1, 2) + ADD(3, 4) + ADD(5, 6)",
                     {"FN_ADD(1, 2)", "SYSFNRESULT1=ADD", "FN_ADD(3, 4)", "SYSFNRESULT2=ADD", "FN_ADD(5, 6)",
                      "Z = SYSFNRESULT1 + SYSFNRESULT2 + ADD"}},
        FunctionCase{"Z = ADD(ADD(1, 2), ADD(3, 4))",
                     {"FN_ADD(1, 2)", "SYSFNRESULT1=ADD", "FN_ADD(3, 4)", "FN_ADD(SYSFNRESULT1, ADD)", "Z = ADD"}},
        FunctionCase{"IF READKEY = 5 THEN", {"FN_READKEY", "IF READKEY = 5 THEN"}},
        FunctionCase{"Q = PADDLE + ADD(1, 2)", {"FN_ADD(1, 2)", "Q = PADDLE + ADD"}},
        FunctionCase{"X = READKEYS + PADDLE", {"X = READKEYS + PADDLE"}},
        // The calls are made in the order they are written, not that of the table.
        FunctionCase{"X = READKEY + ADD(1, 2)",
                     {"FN_READKEY", "SYSFNRESULT1=READKEY", "FN_ADD(1, 2)", "X = SYSFNRESULT1 + ADD"}},
        FunctionCase{"SHOW(READKEY + 1, ADD(2, 3) OR READKEY)",
                     {"FN_READKEY", "SYSFNRESULT1=READKEY", "FN_ADD(2, 3)", "SYSFNRESULT2=ADD", "FN_READKEY",
                      "SHOW(SYSFNRESULT1 + 1, SYSFNRESULT2 OR READKEY)"}},
        FunctionCase{"Y = READKEY + ADD(READKEY, 3)",
                     {"FN_READKEY", "SYSFNRESULT1=READKEY", "FN_READKEY", "FN_ADD(READKEY, 3)",
                      "Y = SYSFNRESULT1 + ADD"}},
        // A name bounded on one side only does not end the search.
        FunctionCase{"Q = ADDR + ADD(1, 2)", {"FN_ADD(1, 2)", "Q = ADDR + ADD"}},
        // A use inside another use's arguments is computed first, whatever the order.
        FunctionCase{"Y = ADD(ADD(1, 2), 3)", {"FN_ADD(1, 2)", "FN_ADD(ADD, 3)", "Y = ADD"}},
        FunctionCase{"Y = ADD(READKEY, 3)", {"FN_READKEY", "FN_ADD(READKEY, 3)", "Y = ADD"}},
        FunctionCase{"Y = ADD (1, (2)) * 2", {"FN_ADD (1, (2))", "Y = ADD * 2"}},
        // A define's start-up tag right after a use.
        FunctionCase{"X = 42 + READKEY;STARTUP2", {"FN_READKEY", "X = 42 + READKEY;STARTUP2"}}));

TEST(StructureFunctions, UsesInSubroutinesStayInTheirRoutineAndTheBodyMaySetItsResult) {
  Program p;
  int add = p.Routine("FN_ADD(A, B)", {"ADD = A + B"}, 1);
  int show = p.Routine("SHOW", {"X = ADD(1, 2)", "Y = X"}, 1);
  int twice = p.Routine("FN_TWICE(N)", {"TWICE = ADD(N, N)"}, 1);
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.Body(add), Lines({"ADD = A + B"}));
  EXPECT_EQ(p.Body(show), Lines({"FN_ADD(1, 2)", "X = ADD", "Y = X"}));
  EXPECT_EQ(p.Body(twice), Lines({"FN_ADD(N, N)", "TWICE = ADD"}));
  EXPECT_EQ(p.s.SubroutineLineCount, 6);
}

TEST(StructureFunctions, TwoUsesInASubroutineLineKeepTheirResultsApartInsideTheRoutine) {
  Program p;
  p.Routine("FN_ADD(A, B)", {"ADD = A + B"}, 1);
  int show = p.Routine("SHOW", {"X = 1", "Y = ADD(1, 2) * ADD(3, 4)"}, 1);
  int after = p.Routine("AFTER", {"Z = 2"}, 1);
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.Body(show), Lines({"X = 1", "FN_ADD(1, 2)", "SYSFNRESULT1=ADD", "FN_ADD(3, 4)", "Y = SYSFNRESULT1 * ADD"}));
  EXPECT_EQ(p.Body(after), Lines({"Z = 2"}));
  EXPECT_EQ(p.s.ErrorCount, 0);
}

TEST(StructureFunctions, TheCopyOfAWordResultIsAWord) {
  Program p;
  p.Routine("FN_BIG(A)", {"BIG = A * 300"}, 1);
  p.s.Variables.Append("BIG", kestrel::VariableKind::Word);
  p.s.Variables.Append("BIG_H");
  p.Lines({"W = BIG(1) + BIG(2)"});
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"FN_BIG(1)", "SYSFNRESULT1=BIG", "FN_BIG(2)", "W = SYSFNRESULT1 + BIG"}));
  ASSERT_EQ(p.s.Variables.Count(), 4);
  EXPECT_EQ(p.s.Variables.NameAt(3), "SYSFNRESULT1");
  EXPECT_EQ(p.s.Variables.TypeAt(3).Text(), "WORD");
  EXPECT_EQ(p.s.Variables.NameAt(4), "SYSFNRESULT1_H");
}

// The loop jumps back to the first call of its head, so no copy may stand among the calls:
// a function used twice there is reported; different functions stay as they were.
TEST(StructureFunctions, AFunctionUsedTwiceInATopTestedLoopConditionIsReported) {
  Program p;
  p.Routine("FN_ADD(A, B)", {"ADD = A + B"}, 1);
  p.Routine("FN_READKEY", {"READKEY = PORTB"}, 1);
  p.Lines({"DO WHILE ADD(1, 2) + ADD(3, 4) < 10", "LOOP", "WAIT UNTIL READKEY + ADD(1, 2) > 3"});
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"FN_ADD(1, 2)", "FN_ADD(3, 4)", "DO WHILE ADD + ADD < 10", "LOOP",
                                    "FN_READKEY", "FN_ADD(1, 2)", "WAIT UNTIL READKEY + ADD > 3"}));
  EXPECT_EQ(p.Errors(), Lines({"Function ADD is used twice in a loop condition: DO WHILE ADD(1, 2) + ADD(3, 4) < 10"}));
}

TEST(StructureFunctions, FunctionParametersAreNotCopiedBack) {
  Program p;
  int add = p.Routine("FN_ADD(A, B)", {"ADD = A + B"}, 1);
  int five = p.Routine("FN_FIVE", {"FIVE = 5"}, 1);
  int show = p.Routine("SHOW(X)", {"X = 1"}, 1);
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.s.Subroutines.At(add).declaration, "FN_ADD(#NR A, B)");
  EXPECT_EQ(p.s.Subroutines.At(five).declaration, "FN_FIVE");
  EXPECT_EQ(p.s.Subroutines.At(show).declaration, "SHOW(X)");
  // The call pass reads the mark from the record and still finds the function by name.
  EXPECT_TRUE(p.s.Subroutines.At(add).byValue);
  EXPECT_EQ(p.s.Subroutines.At(add).parameters, Lines({"A", "B"}));
  EXPECT_FALSE(p.s.Subroutines.At(show).byValue);
  EXPECT_EQ(p.s.Subroutines.Find("FN_ADD"), add);
}

TEST(StructureFunctions, AFunctionWithParametersUsedWithoutThemIsReported) {
  Program p;
  p.Routine("FN_ADD(A, B)", {"ADD = A + B"}, 1);
  p.Lines({"Y = ADD + 1"});
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"FN_ADD", "Y = ADD + 1"}));
  EXPECT_EQ(p.Errors(), Lines({"Missing parameters for function ADD: Y = ADD + 1"}));
}

TEST(StructureFunctions, WithoutFunctionsNothingChanges) {
  Program p;
  p.Routine("SHOW", {"X = ADD(1, 2)"}, 1);
  p.Lines({"Y = ADD(1, 2)"});
  kestrel::CompileFunctions(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"Y = ADD(1, 2)"}));
  EXPECT_EQ(p.SubroutineText(), Lines({"X = ADD(1, 2)"}));
}

}  // namespace
