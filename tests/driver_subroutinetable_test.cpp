// The subroutine table's API: routines declared in order with their lines, file and SUB
// line; found by name and by base name, exactly and in any case, also after a
// declaration changes; parameter lists read once; the store lines kept right as lines
// come and go; and the list of required routines with its one-entry-per-name rule,
// its order and its merging.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "compiler/driver/subroutinetable.h"

namespace kestrel {
namespace {

TEST(SubroutineTable, DeclaredRowsKeepTheirOrderLinesFileAndOrigin) {
  SubroutineTable table;
  EXPECT_EQ(table.Declare("SHOW(A, B)", 1, 4, 1, {1, 12}), 1);
  EXPECT_EQ(table.Declare("Delay_MS", 5, 9), 2);
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.At(1).declaration, "SHOW(A, B)");
  EXPECT_EQ(table.At(1).first, 1);
  EXPECT_EQ(table.At(1).last, 4);
  EXPECT_EQ(table.At(1).file, 1);
  EXPECT_EQ(table.At(1).origin, (LineOrigin{1, 12}));
  EXPECT_EQ(table.At(2).file, 0);
  EXPECT_FALSE(table.At(2).origin.Known());
  // Rows outside the table read as empty records.
  for (int row : {0, -1, 3}) {
    EXPECT_EQ(table.At(row).declaration, "") << row;
    EXPECT_EQ(table.At(row).first, 0) << row;
    EXPECT_EQ(table.At(row).last, 0) << row;
  }
  // An open SUB gets its last line when it closes; rows outside are left alone.
  table.SetLast(2, 11);
  table.SetLines(3, 1, 1);
  EXPECT_EQ(table.At(2).first, 5);
  EXPECT_EQ(table.At(2).last, 11);
  EXPECT_EQ(table.Count(), 2);
  std::vector<std::string> declarations;
  for (const Subroutine& routine : table) declarations.push_back(routine.declaration);
  EXPECT_EQ(declarations, (std::vector<std::string>{"SHOW(A, B)", "Delay_MS"}));
}

TEST(SubroutineTable, NamesAndBaseNamesOfDeclarations) {
  struct Case {
    const char* declaration;
    const char* name;
    const char* base;
  };
  const Case cases[] = {{"SHOW(A, B)", "SHOW", "SHOW"},       {"SHOW (A)", "SHOW", "SHOW"},
                        {"INIT", "INIT", "INIT"},             {"FN_ADD(#NR A, B)", "FN_ADD", "FN_ADD"},
                        {"ONE: X = 1", "ONE: X = 1", "ONE:"}, {"", "", ""}};
  for (const Case& c : cases) {
    SubroutineTable table;
    table.Declare(c.declaration);
    EXPECT_EQ(table.At(1).name, c.name) << c.declaration;
    EXPECT_EQ(table.At(1).base, c.base) << c.declaration;
  }
}

TEST(SubroutineTable, FindsTheFirstRowOfANameExactlyOrInAnyCase) {
  SubroutineTable table;
  table.Declare("Show(A)");
  table.Declare("SHOW");
  table.Declare("ONE: X = 1");
  table.Declare("show(B)");
  struct Case {
    const char* name;
    int exact, anyCase, base, baseAnyCase;
  };
  const Case cases[] = {{"Show", 1, 1, 1, 1},       {"SHOW", 2, 1, 2, 1},     {"show", 4, 1, 4, 1},
                        {"sHOW", 0, 1, 0, 1},       {"ONE: X = 1", 3, 3, 0, 0}, {"ONE:", 0, 0, 3, 3},
                        {"one:", 0, 0, 0, 3},       {"SHOWX", 0, 0, 0, 0},    {"", 0, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.Find(c.name), c.exact) << c.name;
    EXPECT_EQ(table.FindNoCase(c.name), c.anyCase) << c.name;
    EXPECT_EQ(table.FindBase(c.name), c.base) << c.name;
    EXPECT_EQ(table.FindBaseNoCase(c.name), c.baseAnyCase) << c.name;
  }
  EXPECT_EQ(table.RowsWithBaseNoCase("SHOW"), (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(table.RowsWithBaseNoCase("NONE").empty());
}

TEST(SubroutineTable, AChangedDeclarationMovesItsRowInTheIndex) {
  SubroutineTable table;
  table.Declare("FN_ADD(A, B)");
  table.Declare("OTHER");
  table.Declare("FN_ADD");
  table.SetDeclaration(1, "FN_ADD(#NR A, B)");
  EXPECT_EQ(table.Find("FN_ADD"), 1);
  EXPECT_EQ(table.At(1).declaration, "FN_ADD(#NR A, B)");
  EXPECT_TRUE(table.At(1).byValue);
  table.SetDeclaration(1, "RENAMED(X)");
  EXPECT_EQ(table.Find("RENAMED"), 1);
  EXPECT_EQ(table.FindBaseNoCase("renamed"), 1);
  // The name's later row is its first now.
  EXPECT_EQ(table.Find("FN_ADD"), 3);
  EXPECT_EQ(table.FindNoCase("fn_add"), 3);
  EXPECT_EQ(table.RowsWithBaseNoCase("FN_ADD"), (std::vector<int>{3}));
  // Given its old name back, the row comes first again.
  table.SetDeclaration(1, "FN_ADD");
  EXPECT_EQ(table.RowsWithBaseNoCase("FN_ADD"), (std::vector<int>{1, 3}));
  EXPECT_EQ(table.Find("RENAMED"), 0);
  EXPECT_TRUE(table.At(1).parameters.empty());
}

TEST(SubroutineTable, ParameterListsAreReadOnce) {
  struct Case {
    const char* declaration;
    std::vector<std::string> parameters;
    bool byValue;
  };
  const Case cases[] = {{"SHOW(A, B(), C AS WORD)", {"A", "B()", "C AS WORD"}, false},
                        {"FN_ADD(#NR A, B)", {"A", "B"}, true},
                        {"SHOWNUM(VALUE, LEN AS WORD) #NR", {"VALUE", "LEN AS WORD"}, true},
                        {"PUT( X )", {"X"}, false},
                        {"PUT(X,,Y)", {"X", "", "Y"}, false},
                        {"NONE()", {}, false},
                        {"NONE(  )", {}, false},
                        {"INIT", {}, false},
                        {"FN_FIVE", {}, false}};
  for (const Case& c : cases) {
    SubroutineTable table;
    table.Declare(c.declaration);
    EXPECT_EQ(table.At(1).parameters, c.parameters) << c.declaration;
    EXPECT_EQ(table.At(1).byValue, c.byValue) << c.declaration;
  }
}

TEST(SubroutineTable, StoreLinesFollowInsertionsAndDeletions) {
  struct Range {
    int first, last;
  };
  auto ranges = [](const SubroutineTable& table) {
    std::vector<std::pair<int, int>> out;
    for (const Subroutine& routine : table) out.push_back({routine.first, routine.last});
    return out;
  };
  SubroutineTable table;
  for (Range r : {Range{1, 4}, Range{5, 10}, Range{11, 12}}) table.Declare("R", r.first, r.last);
  // A line put in directly after a body's last line joins that body.
  table.LineInserted(11);
  EXPECT_EQ(ranges(table), (std::vector<std::pair<int, int>>{{1, 4}, {5, 11}, {12, 13}}));
  table.LineInserted(1);
  EXPECT_EQ(ranges(table), (std::vector<std::pair<int, int>>{{2, 5}, {6, 12}, {13, 14}}));
  // Taking out a body's first line shortens it; the bodies after it move up.
  table.LineDeleted(6);
  EXPECT_EQ(ranges(table), (std::vector<std::pair<int, int>>{{2, 5}, {6, 11}, {12, 13}}));
  table.LineDeleted(13);
  EXPECT_EQ(ranges(table), (std::vector<std::pair<int, int>>{{2, 5}, {6, 11}, {12, 12}}));
}

TEST(SubroutineTable, ARoutineIsRequiredOncePerNameInAnyCase) {
  SubroutineTable table;
  EXPECT_TRUE(table.Require("Delay_MS", 3));
  EXPECT_FALSE(table.Require("DELAY_MS", 4));
  EXPECT_TRUE(table.Require("SHOW", 1));
  EXPECT_TRUE(table.Require("SysMissing", 0));
  ASSERT_EQ(table.RequiredCount(), 3);
  EXPECT_EQ(table.RequiredAt(1).label, "Delay_MS");
  EXPECT_EQ(table.RequiredAt(1).row, 3);
  EXPECT_EQ(table.RequiredAt(3).row, 0);
  EXPECT_EQ(table.RequiredAt(4).label, "");
  EXPECT_EQ(table.RequiredRows(), (std::set<int>{0, 1, 3}));
  // Appended anyway, the name stands twice.
  table.AppendRequired("show", 1);
  EXPECT_EQ(table.RequiredCount(), 4);
  // Left out, an entry keeps its label and loses its body.
  table.LeaveOutBody(2);
  EXPECT_EQ(table.RequiredAt(2).label, "SHOW");
  EXPECT_EQ(table.RequiredAt(2).row, 0);
  table.ClearRequired();
  EXPECT_EQ(table.RequiredCount(), 0);
  EXPECT_TRUE(table.Require("delay_ms", 3));
}

TEST(SubroutineTable, TheRequiredListSortsByCharacterCodeAndMergesEqualLabels) {
  SubroutineTable table;
  for (auto [label, row] : std::vector<std::pair<std::string, int>>{
           {"SHOW", 1}, {"Delay_MS", 2}, {"SHOW", 5}, {"FN_ADD", 3}, {"SHO", 4}, {"DELAY_MS", 6}})
    table.AppendRequired(label, row);
  table.SortRequired();
  std::vector<std::string> listed;
  for (const RequiredRoutine& entry : table.Required()) listed.push_back(entry.label + " " + std::to_string(entry.row));
  // Capitals before small letters, a prefix first; of equal labels the later stays.
  EXPECT_EQ(listed, (std::vector<std::string>{"DELAY_MS 6", "Delay_MS 2", "FN_ADD 3", "SHO 4", "SHOW 5"}));
}

}  // namespace
}  // namespace kestrel
