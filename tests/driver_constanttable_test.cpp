// The constant table's API: rows kept in the order they came, the first row of a name
// found in either case, values read as numbers when they are whole decimal numbers, and
// the defines of a program as the front end leaves them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compiler/driver/constanttable.h"
#include "compiler/driver/state.h"
#include "compiler/frontend/defines.h"
#include "compiler/passes.h"

namespace kestrel {
namespace {

TEST(ConstantTable, ValuesAreNumbersWhenTheyAreWholeDecimalNumbers) {
  struct Case {
    const char* value;
    std::optional<long long> number;
  };
  const Case cases[] = {{"12", 12},           {"-3", -3},           {"0", 0},
                        {"007", 7},           {"", std::nullopt},   {"-", std::nullopt},
                        {"1.5", std::nullopt}, {"0x10", std::nullopt}, {"PORTB.1", std::nullopt},
                        {"4 + 1", std::nullopt}, {"999999999999999999", 999999999999999999LL},
                        {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) {
    ConstantTable table;
    const int row = table.Add("N", c.value);
    EXPECT_EQ(table.At(row).number, c.number) << c.value;
    EXPECT_EQ(table.At(row).value, c.value);
    // A new value is read again.
    table.SetValue(row, "42");
    EXPECT_EQ(table.At(row).number, 42) << c.value;
    table.SetValue(row, c.value);
    EXPECT_EQ(table.At(row).number, c.number) << c.value;
  }
}

TEST(ConstantTable, RowsKeepTheirOrderAndTheFirstOfANameCounts) {
  ConstantTable table;
  EXPECT_EQ(table.Add("Speed", "10", 2), 1);
  EXPECT_EQ(table.Add("SPEED", "20"), 2);
  EXPECT_EQ(table.Add("LED", "PORTB.0"), 3);
  struct Case {
    const char* name;
    int exact, anyCase;
  };
  const Case cases[] = {{"Speed", 1, 1}, {"SPEED", 2, 1}, {"speed", 0, 1}, {"LED", 3, 3}, {"Led", 0, 3}, {"X", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.Find(c.name), c.exact) << c.name;
    EXPECT_EQ(table.FindNoCase(c.name), c.anyCase) << c.name;
    EXPECT_EQ(table.Has(c.name), c.exact != 0) << c.name;
  }
  EXPECT_EQ(table.At(1).file, 2);
  EXPECT_EQ(table.At(2).file, 0);
  EXPECT_EQ(table.At(0).name, "");
  EXPECT_EQ(table.At(4).value, "");
  // Define changes the first row of the exact name, or appends one.
  table.Define("SPEED", "30");
  table.Define("MODE", "2");
  std::vector<std::string> rows;
  for (const Constant& c : table) rows.push_back(c.name + "=" + c.value);
  EXPECT_EQ(rows, (std::vector<std::string>{"Speed=10", "SPEED=30", "LED=PORTB.0", "MODE=2"}));
  EXPECT_EQ(table.At(2).number, 30);
  table.KeepFirst(2);
  EXPECT_EQ(table.Count(), 2);
  table.KeepFirst(5);  // no rows to keep beyond the count
  EXPECT_EQ(table.Count(), 2);
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
}

// The front end fills the table from the #DEFINE lines (the first definition of a name
// wins), then adds the chip's names; substitution marks a define of an included file.
TEST(ConstantTable, AsTheDirectivesLeaveIt) {
  CompilerState s;
  for (const char* line : {"#CHIP 16F84, 4", "#DEFINE STEPS 12", "#DEFINE LED PORTB.0", "#DEFINE STEPS 13",
                           "X = STEPS"})
    s.ProgramLines[++s.ProgramLineCount] = line;
  ReadDirectives(s);
  ASSERT_GE(s.Constants.Count(), 5);
  EXPECT_EQ(s.Constants.At(1).name, "STEPS");
  EXPECT_EQ(s.Constants.At(1).number, 12);
  EXPECT_EQ(s.Constants.At(2).name, "LED");
  EXPECT_EQ(s.Constants.At(2).number, std::nullopt);
  EXPECT_EQ(s.Constants.Find("STEPS"), 1);
  const int chip = s.Constants.Find("CHIPNAME");
  ASSERT_GT(chip, 0);
  EXPECT_EQ(s.Constants.At(chip).value, "16F84");
  EXPECT_EQ(s.Constants.At(s.Constants.Find("CHIPMHZ")).number, 4);

  ConstantTable& table = s.Constants;
  table.Add("FROMLIB", "7", 3);
  std::string line = "Y = FROMLIB + STEPS";
  ReplaceDefinesInLine(s, line);
  EXPECT_EQ(line, "Y = 7 + 12;STARTUP3");
}

}  // namespace
}  // namespace kestrel
