// Variable discovery (DIM ... AS), the system word variables, sorting and merging of the
// variable table, and the check that every variable gets a RAM address.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "compiler/chip/variables.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {
namespace {

using Entry = std::pair<std::string, std::string>;  // name, type

void SetProgram(CompilerState& s, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) s.ProgramLines[++s.ProgramLineCount] = line;
}

std::vector<std::string> Program(const CompilerState& s) {
  std::vector<std::string> lines;
  for (int i = 1; i <= s.ProgramLineCount; i++) lines.push_back(s.ProgramLines[i]);
  return lines;
}

void SetTable(CompilerState& s, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) s.Variables.Append(e.first, VarType::Parse(e.second));
}

std::vector<Entry> Table(const CompilerState& s) {
  std::vector<Entry> entries;
  for (int i = 1; i <= s.Variables.Count(); i++) entries.push_back({s.Variables.NameAt(i), s.Variables.TypeAt(i).Text()});
  return entries;
}

std::vector<std::string> Errors(const CompilerState& s) {
  std::vector<std::string> errors;
  for (int i = 1; i <= s.ErrorCount; i++) errors.push_back(s.ErrorMessages[i]);
  return errors;
}

TEST(DimList, EntriesAreSplitAtCommasOutsideBrackets) {
  struct Case {
    std::string list;
    bool ok;
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {"W1", true, {"W1"}},
      {" W1 , W2,W3 ", true, {"W1", "W2", "W3"}},
      {"BUF(8), N, T (2 + 1)", true, {"BUF(8)", "N", "T (2 + 1)"}},
      {"M(2,3), K", true, {"M(2,3)", "K"}},  // the array declaration reports M's size
      {"(5)", true, {"(5)"}},                 // and the missing name
      {"W1 W2", false, {}},
      {"W1,,W2", false, {}},
      {"W1,", false, {}},
      {", W1", false, {}},
      {"", false, {}},
      {"A B(3)", false, {}},
      {"DIMMER, CASEY", true, {"DIMMER", "CASEY"}},   // names holding keywords
      {"ALIAS(4), BASE", true, {"ALIAS(4)", "BASE"}},  // and the word AS
      {"T(2) , U", true, {"T(2)", "U"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> entries;
    const Statement record = ReadStatement("DIM " + c.list + " AS WORD");
    EXPECT_EQ(DimEntries(record, ReadDimParts(record).list, entries), c.ok) << c.list;
    if (c.ok) {
      EXPECT_EQ(entries, c.entries) << c.list;
    }
  }
}

TEST(DimList, EveryNameOfAListGetsTheType) {
  CompilerState s;
  SetProgram(s, {"DIM W1, W2 AS WORD", "DIM S1,S2 AS STRING * 4", "DIM A B AS BYTE", "X = 1"});
  FindDeclaredVariables(s);
  EXPECT_EQ(Program(s), (std::vector<std::string>{"DIM S2(4)", "DIM S1(4)", "X = 1"}));
  const std::vector<Entry> declared = Table(s);
  for (const Entry& e : std::vector<Entry>{{"W1", "WORD"}, {"W2", "WORD"}, {"S1", "STRING * 4"}, {"S2", "STRING * 4"}})
    EXPECT_NE(std::find(declared.begin(), declared.end(), e), declared.end()) << e.first;
  for (const Entry& e : declared) EXPECT_NE(e.first, "A") << "a malformed list declares nothing";
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "Invalid DIM statement: DIM A B AS BYTE. It takes a name, or names separated by commas");
}

TEST(FindDeclaredVariables, WorkedExampleWordAndString) {
  CompilerState s;
  SetProgram(s, {"DIM COUNTER AS WORD", "DIM NAME AS STRING * 8", "COUNTER = 5"});
  FindDeclaredVariables(s);
  EXPECT_EQ(Program(s), (std::vector<std::string>{"DIM NAME(8)", "COUNTER = 5"}));
  std::vector<Entry> expected = {{"COUNTER", "WORD"}, {"COUNTER_H", ""}, {"NAME", "STRING * 8"}};
  for (const char* sys : {"SYSCALCTEMPA", "SYSCALCTEMPB", "SYSCALCTEMPX", "SYSDIVMULTA", "SYSDIVMULTB",
                          "SYSDIVMULTX"}) {
    expected.push_back({sys, "WORD"});
    expected.push_back({std::string(sys) + "_H", ""});
  }
  EXPECT_EQ(Table(s), expected);
  EXPECT_EQ(s.Variables.Count(), 15);
  EXPECT_EQ(s.UsesWordVariables, 1);
  EXPECT_TRUE(Errors(s).empty());
}

TEST(FindDeclaredVariables, DeclarationsAndWhatTheyLeave) {
  struct Case {
    std::vector<std::string> program;
    std::vector<std::string> programAfter;
    std::vector<Entry> table;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      // a byte declaration takes one entry (no _H), and no system word variables
      {{"DIM X AS BYTE", "X = 1"}, {"X = 1"}, {{"X", "BYTE"}}, {}},
      // the same word twice: one pair, no message (the system variables follow)
      {{"DIM X AS WORD", "DIM X AS WORD"}, {}, {{"X", "WORD"}, {"X_H", ""}}, {}},
      {{"DIM X AS WORD", "DIM X AS BYTE"}, {}, {{"X", "WORD"}, {"X_H", ""}}, {"Duplicate definition for X"}},
      // string lengths: default 20, after "*"; the table keeps the length as a number
      {{"DIM S AS STRING"}, {"DIM S(20)"}, {{"S", "STRING"}}, {}},
      {{"DIM S AS STRING*10"}, {"DIM S(10)"}, {{"S", "STRING * 10"}}, {}},
      {{"DIM S AS STRING", "DIM S AS STRING*10"}, {"DIM S(10)", "DIM S(20)"}, {{"S", "STRING"}},
       {"Duplicate definition for S"}},
      // several strings go to the top in reverse order; other lines keep their order
      {{"A = 1", "DIM P AS STRING * 4", "B = 2", "DIM Q AS STRING * 6", "C = 3"},
       {"DIM Q(6)", "DIM P(4)", "A = 1", "B = 2", "C = 3"},
       {{"P", "STRING * 4"}, {"Q", "STRING * 6"}},
       {}},
      // an array declaration has no " AS " and stays for the array pass; a LONG has
      // three bytes above its own, low to high
      {{"DIM TABLE(10)", "DIM  Y   AS  LONG  "}, {"DIM TABLE(10)"}, {{"Y", "LONG"}, {"Y_H", ""}, {"Y_U", ""}, {"Y_E", ""}}, {}},
      // an INTEGER has a high byte, and the type may be written in any case
      {{"DIM T AS Integer"}, {}, {{"T", "INTEGER"}, {"T_H", ""}}, {}},
      // a type the compiler lacks is reported, and declares nothing
      {{"DIM F AS FLOAT"}, {}, {}, {"Unknown type FLOAT in DIM statement: DIM F AS FLOAT. The types are BYTE, WORD, INTEGER, LONG and STRING"}},
      // consecutive declarations are all seen after each deletion
      {{"DIM A AS BYTE", "DIM B AS BYTE", "DIM C AS BYTE"}, {},
       {{"A", "BYTE"}, {"B", "BYTE"}, {"C", "BYTE"}}, {}},
      // "DIM" needs its blank, and a lower-case line is no declaration
      {{"DIMX AS WORD", "dim x as word"}, {"DIMX AS WORD", "dim x as word"}, {}, {}},
      {{}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    CompilerState s;
    SetProgram(s, c.program);
    FindDeclaredVariables(s);
    SCOPED_TRACE(c.program.empty() ? "(empty program)" : c.program.front());
    EXPECT_EQ(Program(s), c.programAfter);
    std::vector<Entry> table = Table(s);
    // Only compare the declared part; system word variables are checked separately.
    if (table.size() > c.table.size() && s.UsesWordVariables) table.resize(table.size() - 12);
    EXPECT_EQ(table, c.table);
    EXPECT_EQ(Errors(s), c.errors);
  }
}

TEST(FindDeclaredVariables, SystemWordVariablesOnlyWithAWord) {
  CompilerState withWord;
  SetProgram(withWord, {"DIM X AS WORD"});
  FindDeclaredVariables(withWord);
  ASSERT_EQ(withWord.Variables.Count(), 14);
  EXPECT_EQ(withWord.Variables.NameAt(3), "SYSCALCTEMPA");
  EXPECT_EQ(withWord.Variables.TypeAt(3).Text(), "WORD");
  EXPECT_EQ(withWord.Variables.NameAt(14), "SYSDIVMULTX_H");

  CompilerState withoutWord;
  SetProgram(withoutWord, {"DIM X AS BYTE", "DIM S AS STRING"});
  FindDeclaredVariables(withoutWord);
  EXPECT_EQ(withoutWord.UsesWordVariables, 0);
  EXPECT_EQ(withoutWord.Variables.Count(), 2);
}

TEST(SortVariables, SortsMergesAndKeepsTypes) {
  struct Case {
    std::vector<Entry> before;
    std::vector<Entry> after;
  };
  const std::vector<Case> cases = {
      {{}, {}},
      {{{"B", ""}, {"a", ""}, {"A", "WORD"}}, {{"A", "WORD"}, {"B", ""}}},
      {{{"X", "WORD"}, {"X", ""}}, {{"X", "WORD"}}},
      {{{"X", ""}, {"X", "WORD"}}, {{"X", "WORD"}}},
      // the later spelling stays; of several types the last non-empty one wins
      {{{"SysTemp1", ""}, {"SYSTEMP1", ""}}, {{"SYSTEMP1", ""}}},
      {{{"V", "WORD"}, {"v", ""}, {"V", "BYTE"}, {"v", ""}}, {{"v", "BYTE"}}},
      // character codes: digits before "_", a prefix before its extensions
      {{{"X_H", ""}, {"X1", ""}, {"X", "WORD"}}, {{"X", "WORD"}, {"X1", ""}, {"X_H", ""}}},
      {{{"COUNTER", ""}, {"COUNT", ""}, {"C", ""}, {"COUNT", ""}}, {{"C", ""}, {"COUNT", ""}, {"COUNTER", ""}}},
      // lower-case names sort as upper case ("_" lies between "Z" and "a")
      {{{"b", ""}, {"A_", ""}, {"AZ", ""}}, {{"AZ", ""}, {"A_", ""}, {"b", ""}}},
      {{{"Z", ""}, {"Z", ""}, {"Z", ""}}, {{"Z", ""}}},
  };
  for (const Case& c : cases) {
    CompilerState s;
    SetTable(s, c.before);
    SortVariables(s);
    EXPECT_EQ(Table(s), c.after) << "first entry: " << (c.before.empty() ? "" : c.before[0].first);
    EXPECT_EQ(s.Variables.Count(), static_cast<int>(c.after.size()));
    // Entries past the count are empty again.
    for (size_t i = c.after.size() + 1; i <= c.before.size(); i++) {
      EXPECT_EQ(s.Variables.NameAt(static_cast<int>(i)), "");
      EXPECT_EQ(s.Variables.TypeAt(static_cast<int>(i)).Text(), "");
    }
  }
}

TEST(SortVariables, LargeTableEndsSortedWithoutRepeats) {
  CompilerState s;
  // 600 entries, each name three times in mixed case, in a scrambled order.
  for (int k = 0; k < 600; k++) {
    int n = (k * 37) % 200;
    std::string name = "VAR" + std::to_string(n);
    if (k % 3 == 1) name = "var" + std::to_string(n);
    SetTable(s, {{name, n == 7 && k % 3 == 2 ? "WORD" : ""}});
  }
  SortVariables(s);
  ASSERT_EQ(s.Variables.Count(), 200);
  for (int i = 1; i < s.Variables.Count(); i++) {
    std::string a = s.Variables.NameAt(i), b = s.Variables.NameAt(i + 1);
    for (char& ch : a) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (char& ch : b) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_LT(a, b);
  }
  std::vector<std::string> words;
  for (int i = 1; i <= s.Variables.Count(); i++)
    if (s.Variables.TypeAt(i).Text() == "WORD") words.push_back(s.Variables.NameAt(i));
  EXPECT_EQ(words, (std::vector<std::string>{"VAR7"}));
}

// The sort of the whole table in its plainest form: a stable sort on the upper-case
// names, then each run of equal names merged into its last spelling with the last type
// that is not empty.
std::vector<Entry> SortedReference(const std::vector<Entry>& entries) {
  auto upper = [](std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  };
  std::vector<Entry> sorted = entries;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const Entry& a, const Entry& b) { return upper(a.first) < upper(b.first); });
  std::vector<Entry> merged;
  for (const Entry& e : sorted) {
    if (!merged.empty() && upper(merged.back().first) == upper(e.first)) {
      merged.back() = {e.first, e.second.empty() ? merged.back().second : e.second};
    } else {
      merged.push_back(e);
    }
  }
  return merged;
}

// Passes sort the table after every statement, with a few or many names appended,
// rows rewritten or removed in between; each sort must give what one sort of the whole
// table gives, and a look-up the first row a search from the top finds.
TEST(SortVariables, RepeatedSortsAfterEditsMatchOneSortOfTheWholeTable) {
  const std::vector<std::string> spellings = {"A", "a", "B", "Count", "COUNT", "count", "X_H", "X1", "X",
                                              "SysTemp1", "SYSTEMP1", "SysTemp10", "SysTemp2", "Z"};
  const std::vector<std::string> types = {"", "", "WORD", "BYTE"};
  unsigned seed = 12345;
  auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  CompilerState s;
  for (int round = 0; round < 400; round++) {
    const unsigned appended = round % 7 == 0 ? 33 + next(20) : next(6);  // both ways of sorting
    for (unsigned k = 0; k < appended; k++) {
      std::string name = spellings[next(spellings.size())];
      if (next(3) == 0) name += std::to_string(next(40));
      SetTable(s, {{name, types[next(types.size())]}});
    }
    if (s.Variables.Count() > 2 && next(4) == 0) {  // a row rewritten in place
      const int row = 1 + static_cast<int>(next(s.Variables.Count()));
      s.Variables.Rename(row, spellings[next(spellings.size())]);
      s.Variables.SetType(row, VarType::Parse(types[next(types.size())]));
    }
    if (s.Variables.Count() > 2 && next(5) == 0) {  // the last row removed
      s.Variables.RemoveLast();
    }
    const std::vector<Entry> expected = SortedReference(Table(s));
    for (const std::string& probe : {std::string("count"), std::string("X1"), std::string("SysTemp1")}) {
      int first = 0, any = 0;
      for (int i = s.Variables.Count(); i >= 1; i--) {
        if (s.Variables.NameAt(i) == probe) first = i;
        std::string a = s.Variables.NameAt(i), b = probe;
        for (char& ch : a) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (char& ch : b) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (a == b) any = i;
      }
      EXPECT_EQ(FindVariableRow(s, probe, false), first) << "round " << round << " " << probe;
      EXPECT_EQ(FindVariableRow(s, probe, true) > 0, any > 0) << "round " << round << " " << probe;
    }
    SortVariables(s);
    ASSERT_EQ(Table(s), expected) << "round " << round;
  }
}

TEST(CheckVariableRoom, ReportsMissingBytesOnly) {
  CompilerState s;
  s.MemoryMap.Resize(80);
  s.FreeRamCount = 2;
  SetTable(s, {{"A", ""}, {"B", ""}});
  CheckVariableRoom(s);
  EXPECT_TRUE(Errors(s).empty());
  SetTable(s, {{"C", ""}, {"D", ""}, {"E", ""}});
  CheckVariableRoom(s);
  EXPECT_EQ(Errors(s), (std::vector<std::string>{"Not enough RAM for all variables: 3 bytes missing"}));

  CompilerState one;
  one.MemoryMap.Resize(80);
  SetTable(one, {{"A", ""}});
  CheckVariableRoom(one);
  EXPECT_EQ(Errors(one), (std::vector<std::string>{"Not enough RAM for all variables: 1 byte missing"}));

  // Without a chip model the missing header has been reported already.
  CompilerState noChip;
  SetTable(noChip, {{"A", ""}});
  CheckVariableRoom(noChip);
  EXPECT_TRUE(Errors(noChip).empty());
}

}  // namespace
}  // namespace kestrel
