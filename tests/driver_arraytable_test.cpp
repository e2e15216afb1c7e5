// The array table's API: declared arrays and array parameters with typed fields, look-ups
// in either letter case, the order by size, and the table the array pass leaves for a
// program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/driver/arraytable.h"

namespace kestrel {
namespace {

// Flattens each record to name:bytes:DIM or SUB:type@address, so one vector comparison checks the
// fields, the number of rows and their order at once. The address is printed in decimal.
std::vector<std::string> RowsOf(const ArrayTable& table) {
  std::vector<std::string> rows;
  for (const ArrayRecord& a : table)
    rows.push_back(a.name + ":" + std::to_string(a.bytes) + ":" + (a.parameter ? "SUB" : "DIM") + ":" +
                   a.element.Text() + "@" + std::to_string(a.address));
  return rows;
}

TEST(ArrayTable, DeclaredArraysAndParametersKeepTheirFields) {
  ArrayTable table;
  EXPECT_EQ(table.AddDeclared("Buf", 8, {}), 1);
  EXPECT_EQ(table.AddDeclared("WORDS", 12, VariableKind::Word), 2);
  EXPECT_EQ(table.AddParameter("P", VariableKind::Long), 3);
  // Rows are numbered from 1, so this is WORDS. RowsOf shows the 0x2010 set here as 8208, while
  // the rows left alone stay at 0.
  table.Edit(2).address = 0x2010;
  EXPECT_EQ(RowsOf(table), (std::vector<std::string>{"Buf:8:DIM:@0", "WORDS:12:DIM:WORD@8208", "P:0:SUB:LONG@0"}));
  // Rows outside the table read as empty ones and take no writes.
  EXPECT_EQ(table.At(0).name, "");
  EXPECT_EQ(table.At(4).bytes, 0);
  // The write must not show up later: the count stays 3 and row 9 still reads 0 bytes.
  table.Edit(9).bytes = 99;
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(table.At(9).bytes, 0);

  struct Case {
    const char* name;
    int exact, anyCase;
  };
  // An answer of 0 means no such row. BUF misses with Find, which compares case, but gives row 1
  // with FindNoCase.
  const Case cases[] = {{"Buf", 1, 1}, {"BUF", 0, 1}, {"words", 0, 2}, {"P", 3, 3}, {"Q", 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.Find(c.name), c.exact) << c.name;
    EXPECT_EQ(table.FindNoCase(c.name), c.anyCase) << c.name;
  }
}

TEST(ArrayTable, SortedLargestFirstWithEqualSizesInTheirOrder) {
  struct Case {
    std::vector<std::pair<const char*, int>> arrays;
    std::vector<std::string> order;
  };
  // In the third case B with 20 comes first, then D with 7; A and C share 5 and keep the order
  // they were added in, so the sort must be stable.
  const std::vector<Case> cases = {
      {{}, {}},
      {{{"A", 5}}, {"A"}},
      {{{"A", 5}, {"B", 20}, {"C", 5}, {"D", 7}}, {"B", "D", "A", "C"}},
      {{{"X", 3}, {"Y", 3}, {"Z", 3}}, {"X", "Y", "Z"}},
      {{{"S", 1}, {"M", 2}, {"L", 3}}, {"L", "M", "S"}},
  };
  for (const Case& c : cases) {
    ArrayTable table;
    for (const auto& [name, bytes] : c.arrays) table.AddDeclared(name, bytes, {});
    table.AddParameter("PARAM", {});  // no storage: last
    table.SortBySize();
    std::vector<std::string> order;
    for (const ArrayRecord& a : table) order.push_back(a.name);
    std::vector<std::string> expected = c.order;
    expected.push_back("PARAM");
    EXPECT_EQ(order, expected);
  }
}

TEST(ArrayTable, ElementBytesOfEachType) {
  struct Case {
    VarType element;
    int bytes;
  };
  // An element with no type set counts as one byte, the same as Byte.
  const Case cases[] = {{{}, 1}, {VariableKind::Byte, 1}, {VariableKind::Word, 2}, {VariableKind::Integer, 2},
                        {VariableKind::Long, 4}};
  for (const Case& c : cases) EXPECT_EQ(ElementBytes(c.element), c.bytes) << c.element.Text();
}

}  // namespace
}  // namespace kestrel
