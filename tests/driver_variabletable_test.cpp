// The variable table's API: types read and written, declarations, look-ups by name in
// either letter case, the typed names, and the sort and merge, checked against a plain
// model of the table through long runs of mixed edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compiler/driver/variabletable.h"

namespace kestrel {
namespace {

// The model's measure of equal names in any letter case. The cast to unsigned char matters because
// toupper is undefined for a negative char.
std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// Each text is parsed, then written out and parsed again, which must give the same type. Reading
// accepts any letter case and optional spaces round the star, writing uses one form: STRING*10
// gives length 10 and comes back as STRING * 10. A word that is no type, such as FLOAT, reads as
// Untyped instead of failing.
TEST(VariableTableTypes, ReadAndWrittenAsDeclarationsWriteThem) {
  struct Case {
    const char* text;
    VariableKind kind;
    int length;
    const char* written;
  };
  const Case cases[] = {
      {"", VariableKind::Untyped, 0, ""},
      {"BYTE", VariableKind::Byte, 0, "BYTE"},
      {"byte", VariableKind::Byte, 0, "BYTE"},
      {"Word", VariableKind::Word, 0, "WORD"},
      {"INTEGER", VariableKind::Integer, 0, "INTEGER"},
      {"LONG", VariableKind::Long, 0, "LONG"},
      {"BIT", VariableKind::Bit, 0, "BIT"},
      {"STRING", VariableKind::String, 0, "STRING"},
      {"STRING*10", VariableKind::String, 10, "STRING * 10"},
      {"string * 4", VariableKind::String, 4, "STRING * 4"},
      {"FLOAT", VariableKind::Untyped, 0, ""},
  };
  for (const Case& c : cases) {
    const VarType type = VarType::Parse(c.text);
    EXPECT_EQ(type.kind, c.kind) << c.text;
    EXPECT_EQ(type.length, c.length) << c.text;
    EXPECT_EQ(type.Text(), c.written) << c.text;
    EXPECT_EQ(VarType::Parse(type.Text()), type) << c.text;  // the written form reads back
  }
  EXPECT_TRUE(VarType(VariableKind::Integer).IsWide());
  EXPECT_TRUE(VarType(VariableKind::Long).IsWide());
  EXPECT_FALSE(VarType(VariableKind::Word).IsWide());
  // The order of the suffixes counts as well as their number: Declare is expected to append the
  // upper byte rows of a LONG in this same order.
  EXPECT_EQ(HigherByteSuffixes(VariableKind::Word), (std::vector<std::string>{"_H"}));
  EXPECT_EQ(HigherByteSuffixes(VariableKind::Integer), (std::vector<std::string>{"_H"}));
  EXPECT_EQ(HigherByteSuffixes(VariableKind::Long), (std::vector<std::string>{"_H", "_U", "_E"}));
  EXPECT_TRUE(HigherByteSuffixes(VariableKind::Byte).empty());
  EXPECT_TRUE(HigherByteSuffixes(VariableKind::String).empty());
}

// Flattens the table in row order, so one comparison covers names, types and order. An untyped row
// ends in a bare colon, as in W_H:.
std::vector<std::string> RowsOf(const VariableTable& table) {
  std::vector<std::string> rows;
  for (const Variable& v : table) rows.push_back(v.name + ":" + v.type.Text());
  return rows;
}

// The steps of a case share one table, so a later step meets the rows of the earlier ones. Only
// Added may leave new rows; after Present or Clash the table must look as before.
TEST(VariableTableDeclare, AddsTheNameAndItsUpperBytesOnce) {
  using D = VariableTable::Declared;
  struct Step {
    const char* name;
    const char* type;
    D result;
  };
  struct Case {
    std::vector<Step> steps;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {{{"X", "BYTE", D::Added}}, {"X:BYTE"}},
      {{{"W", "WORD", D::Added}, {"W", "WORD", D::Present}}, {"W:WORD", "W_H:"}},
      {{{"W", "WORD", D::Added}, {"W", "BYTE", D::Clash}}, {"W:WORD", "W_H:"}},
      {{{"L", "LONG", D::Added}}, {"L:LONG", "L_H:", "L_U:", "L_E:"}},
      {{{"N", "INTEGER", D::Added}}, {"N:INTEGER", "N_H:"}},
      // the name is looked for in its exact case
      {{{"a", "WORD", D::Added}, {"A", "BYTE", D::Added}}, {"a:WORD", "a_H:", "A:BYTE"}},
      // a string's length is part of its type
      {{{"S", "STRING * 8", D::Added}, {"S", "STRING*8", D::Present}, {"S", "STRING", D::Clash}}, {"S:STRING * 8"}},
  };
  for (const Case& c : cases) {
    VariableTable table;
    for (const Step& step : c.steps)
      EXPECT_EQ(table.Declare(step.name, VarType::Parse(step.type)), step.result) << step.name << " " << step.type;
    EXPECT_EQ(RowsOf(table), c.rows) << c.steps.front().name;
  }
}

// A row from Append has no type, so declaring X as BYTE finds a different type and gives Clash.
// That refused declaration must not be recorded either. IsDeclared ignores letter case: Y is
// declared and y is asked for.
TEST(VariableTableDeclare, ARowRegisteredByAPassIsNoDeclaration) {
  VariableTable table;
  table.Append("X");
  EXPECT_EQ(table.Declare("X", VariableKind::Byte), VariableTable::Declared::Clash);
  EXPECT_FALSE(table.IsDeclared("X"));
  EXPECT_EQ(table.Declare("Y", VariableKind::Byte), VariableTable::Declared::Added);
  EXPECT_TRUE(table.IsDeclared("y"));
}

// What was declared is remembered apart from the rows. The merge turns Big into BIG, the rename
// and the removal take the other two names out of the table, and the look-ups by declared name
// must still answer in any letter case.
TEST(VariableTableDeclare, DeclaredTypesOutliveMergesRenamesAndRemovals) {
  VariableTable table;
  table.Declare("Big", VariableKind::Long);
  table.Declare("Signed", VariableKind::Integer);
  table.Declare("Plain", VariableKind::Word);
  EXPECT_TRUE(table.HasWideVariables());
  table.Append("BIG");  // a pass writes the name in capitals
  table.Sort();
  table.Rename(table.FindNoCase("SIGNED"), "SIGNED?");
  table.RemoveAt(table.Find("Plain"));
  EXPECT_EQ(table.DeclaredWideKind("big"), VariableKind::Long);
  EXPECT_EQ(table.DeclaredWideKind("Signed"), VariableKind::Integer);
  // WORD is not a wide kind, so this is Untyped although the declaration is still known, as the
  // next check shows.
  EXPECT_EQ(table.DeclaredWideKind("Plain"), VariableKind::Untyped);
  EXPECT_EQ(table.DeclaredType("PLAIN"), VarType(VariableKind::Word));
  EXPECT_EQ(table.DeclaredWideKind("Absent"), VariableKind::Untyped);
  // A later declaration of another spelling does not take the wide type away.
  table.Declare("SIGNED", VariableKind::Byte);
  EXPECT_EQ(table.DeclaredWideKind("signed"), VariableKind::Integer);

  VariableTable narrow;
  narrow.Declare("W", VariableKind::Word);
  EXPECT_FALSE(narrow.HasWideVariables());
}

TEST(VariableTableLookups, FirstRowOfANameInEitherCase) {
  VariableTable table;
  for (const char* name : {"Count", "X", "COUNT", "count", "X"}) table.Append(name);
  // Only the second X, row 5, gets a type. Until the sort TypeOf answers from row 2 and says
  // Untyped; the merge then passes WORD on to the single X that is left.
  table.SetType(5, VariableKind::Word);
  struct Case {
    const char* name;
    // Row numbers count from 1, and 0 means that no row has the name.
    int exact, anyCase;
  };
  const auto check = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      EXPECT_EQ(table.Find(c.name), c.exact) << c.name;
      EXPECT_EQ(table.FindNoCase(c.name), c.anyCase) << c.name;
    }
  };
  check({{"Count", 1, 1}, {"COUNT", 3, 1}, {"count", 4, 1}, {"cOUNT", 0, 1},
         {"X", 2, 2}, {"x", 0, 2}, {"Y", 0, 0}, {"", 0, 0}});
  EXPECT_EQ(table.TypeOf("X").kind, VariableKind::Untyped);  // the first row of X
  // Row 0 and rows past the end read as empty, so the 0 of a failed look-up can be handed straight
  // to TypeAt.
  EXPECT_EQ(table.TypeAt(0).kind, VariableKind::Untyped);
  EXPECT_EQ(table.NameAt(99), "");
  // Sorted, the table has one row per name; the later spelling and the type stay.
  table.Sort();
  EXPECT_EQ(RowsOf(table), (std::vector<std::string>{"count:", "X:WORD"}));
  check({{"Count", 0, 1}, {"COUNT", 0, 1}, {"count", 1, 1}, {"X", 2, 2}, {"x", 0, 2}, {"Y", 0, 0}});
  EXPECT_EQ(table.TypeOf("X").kind, VariableKind::Word);
  // Rows appended after the sort are found behind the sorted ones.
  table.Append("Count");
  table.Append("y");
  // The rows are now count, X, Count and y. The exact look-up of Count has to go past the sorted
  // part to row 3, while the look-up in any case stops at row 1.
  check({{"Count", 3, 1}, {"count", 1, 1}, {"Y", 0, 4}, {"y", 4, 4}});
}

TEST(VariableTableTypedNames, FollowDeclarationsAndChangesOfType) {
  VariableTable table;
  // Asks for the map afresh on each call, so every check sees the latest edits. The keys are in
  // capitals: the row w is found as W.
  const auto kindOf = [&](const std::string& name) {
    const auto& typed = table.TypedNames();
    const auto found = typed.find(name);
    return found == typed.end() ? VariableKind::Untyped : found->second;
  };
  table.Append("A");
  table.Append("w", VariableKind::Word);
  EXPECT_EQ(kindOf("W"), VariableKind::Word);
  EXPECT_EQ(kindOf("A"), VariableKind::Untyped);
  EXPECT_EQ(table.TypedNames().size(), 1u);
  table.SetType(1, VariableKind::Long);
  EXPECT_EQ(kindOf("A"), VariableKind::Long);
  // The type belongs to the row, so it leaves the old name and goes with the new one.
  table.Rename(1, "B");
  EXPECT_EQ(kindOf("A"), VariableKind::Untyped);
  EXPECT_EQ(kindOf("B"), VariableKind::Long);
  // Bytes, strings and untyped rows are no typed names; BIT is one.
  table.Append("S", VariableKind::String);
  table.Append("Y", VariableKind::Byte);
  table.Append("F", VariableKind::Bit);
  EXPECT_EQ(kindOf("S"), VariableKind::Untyped);
  EXPECT_EQ(kindOf("Y"), VariableKind::Untyped);
  EXPECT_EQ(kindOf("F"), VariableKind::Bit);
  // A merge that leaves the later BYTE row takes the word away; one that leaves an
  // untyped later row keeps it.
  table.Append("W", VariableKind::Byte);
  table.Append("B");
  EXPECT_EQ(kindOf("W"), VariableKind::Word);  // the first typed row counts until the merge
  table.Sort();
  EXPECT_EQ(kindOf("W"), VariableKind::Untyped);
  EXPECT_EQ(kindOf("B"), VariableKind::Long);
  table.RemoveIf([](const Variable& v) { return v.name == "B"; });
  EXPECT_EQ(kindOf("B"), VariableKind::Untyped);
  table.Clear();
  EXPECT_TRUE(table.TypedNames().empty());
  EXPECT_EQ(table.Count(), 0);
}

// A plain model of the table: rows in a vector, looked up from the top, sorted by one
// stable sort and merged, the typed names read afresh each time.
struct Model {
  // Row n of the table is rows[n - 1] here.
  std::vector<Variable> rows;

  // Scans from the top, so the first of several equal names wins, and returns a row number from 1,
  // or 0 for none.
  int Find(const std::string& name, bool anyCase) const {
    for (size_t i = 0; i < rows.size(); i++)
      if (anyCase ? Upper(rows[i].name) == Upper(name) : rows[i].name == name) return static_cast<int>(i) + 1;
    return 0;
  }
  // emplace leaves an existing key alone, so the first typed row of a name counts, even if an
  // untyped row of that name stands above it.
  std::unordered_map<std::string, VariableKind> Typed() const {
    std::unordered_map<std::string, VariableKind> typed;
    for (const Variable& v : rows) {
      const VariableKind k = v.type.kind;
      if (k == VariableKind::Word || k == VariableKind::Integer || k == VariableKind::Long || k == VariableKind::Bit)
        typed.emplace(Upper(v.name), k);
    }
    return typed;
  }
  // The sort must be stable: the merge lets the later row win, which has a meaning only while
  // equal names keep their old order. Names compare as capitals, character by character, so
  // SysTemp10 comes before SysTemp2.
  void Sort() {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Variable& a, const Variable& b) { return Upper(a.name) < Upper(b.name); });
    std::vector<Variable> merged;
    for (const Variable& v : rows) {
      if (!merged.empty() && Upper(merged.back().name) == Upper(v.name)) {
        // The later spelling always wins, the later type only if there is one: Count as WORD
        // followed by an untyped COUNT becomes COUNT as WORD.
        merged.back() = {v.name, v.type.kind == VariableKind::Untyped ? merged.back().type : v.type};
      } else {
        merged.push_back(v);
      }
    }
    rows = merged;
  }
};

// Applies the same random edit to the table and the model, then compares them after every step, so
// a failure names the first step where a difference was seen.
TEST(VariableTableModel, MixedEditsLookupsAndSortsMatchAPlainTable) {
  // Few names, several differing only in case, make duplicates and merges frequent.
  const std::vector<std::string> spellings = {"A", "a", "B", "Count", "COUNT", "count", "X_H", "X1", "X",
                                              "SysTemp1", "SYSTEMP1", "SysTemp10", "SysTemp2", "Z", "z_"};
  // Three of the seven entries are untyped, so merges often have to keep an earlier type.
  const std::vector<VarType> types = {{}, {}, {}, VariableKind::Word, VariableKind::Byte, VariableKind::Long,
                                      VariableKind::Bit};
  // The fixed seed makes each run repeat the same edits. Unsigned overflow wraps by definition,
  // and the upper bits are used because the low bits of such a generator repeat in short cycles.
  unsigned seed = 2026;
  auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  auto randomName = [&]() {
    std::string name = spellings[next(spellings.size())];
    if (next(3) == 0) name += std::to_string(next(50));
    return name;
  };
  VariableTable table;
  Model model;
  for (int step = 0; step < 6000; step++) {
    const unsigned op = next(20);
    const int count = static_cast<int>(model.rows.size());
    // An empty table gives row 0, which turns the edits that need a row into steps that change
    // nothing.
    const int row = count > 0 ? 1 + static_cast<int>(next(count)) : 0;
    if (op < 9) {
      const std::string name = randomName();
      const VarType type = types[next(types.size())];
      EXPECT_EQ(table.Append(name, type), count + 1);
      model.rows.push_back({name, type});
    } else if (op == 9 && row) {
      const std::string name = randomName();
      table.Rename(row, name);
      model.rows[row - 1].name = name;
    } else if (op == 10 && row) {
      const VarType type = types[next(types.size())];
      table.SetType(row, type);
      model.rows[row - 1].type = type;
    } else if (op == 11 && row) {
      table.RemoveAt(row);
      model.rows.erase(model.rows.begin() + (row - 1));
    } else if (op == 12 && row) {
      table.ReplaceWithLast(row);
      // The last row moves into the gap, so the order changes. If the chosen row is itself the
      // last, it is simply dropped.
      model.rows[row - 1] = model.rows.back();
      model.rows.pop_back();
    } else if (op == 13 && row) {
      table.RemoveLast();
      model.rows.pop_back();
    } else if (op == 14 && row && next(4) == 0) {
      // Copied before the rows change, since the predicate still needs the name while both sides
      // erase every spelling of it.
      const std::string drop = Upper(model.rows[row - 1].name);
      const auto picks = [&](const Variable& v) { return Upper(v.name) == drop; };
      table.RemoveIf(picks);
      model.rows.erase(std::remove_if(model.rows.begin(), model.rows.end(), picks), model.rows.end());
    } else if (op == 15) {
      const std::string name = randomName();
      table.AppendOnce(name);
      // AppendOnce goes by the name in any case: with Count present, COUNT adds no row.
      if (model.Find(name, true) == 0) model.rows.push_back({name, {}});
    } else if (op >= 16) {
      table.Sort();
      model.Sort();
      ASSERT_TRUE(table.IsSorted()) << "step " << step;
    }
    ASSERT_EQ(table.Count(), static_cast<int>(model.rows.size())) << "step " << step;
    // Probing after every step, sorted or not, catches a look-up that still answers from before
    // the edit.
    for (int k = 0; k < 3; k++) {
      const std::string probe = randomName();
      ASSERT_EQ(table.Find(probe), model.Find(probe, false)) << "step " << step << " " << probe;
      ASSERT_EQ(table.FindNoCase(probe), model.Find(probe, true)) << "step " << step << " " << probe;
      ASSERT_EQ(table.TypeOf(probe), model.Find(probe, false) ? model.rows[model.Find(probe, false) - 1].type : VarType())
          << "step " << step << " " << probe;
    }
    // The full comparison runs only on every tenth step, so several edits can pile up between two
    // readings of TypedNames.
    if (step % 10 == 0) {
      ASSERT_EQ(table.TypedNames(), model.Typed()) << "step " << step;
      for (int i = 1; i <= table.Count(); i++) {
        ASSERT_EQ(table.NameAt(i), model.rows[i - 1].name) << "step " << step << " row " << i;
        ASSERT_EQ(table.TypeAt(i), model.rows[i - 1].type) << "step " << step << " row " << i;
      }
    }
  }
}

}  // namespace
}  // namespace kestrel
