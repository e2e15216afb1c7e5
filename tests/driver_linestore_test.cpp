#include <gtest/gtest.h>

#include "compiler/driver/linestore.h"
#include "compiler/driver/state.h"
#include "compiler/driver/text.h"

namespace kestrel {
namespace {

CompilerState WithLines(std::initializer_list<const char*> lines) {
  CompilerState s;
  for (const char* line : lines) AppendLine(s, line);
  return s;
}

TEST(LineStore, InsertMovesLinesDownAndAppendsAtEnd) {
  CompilerState s = WithLines({"A", "B", "C"});
  InsertLine(s, "X", 2);
  ASSERT_EQ(s.ProgramLineCount, 4);
  EXPECT_EQ(s.ProgramLines[1], "A");
  EXPECT_EQ(s.ProgramLines[2], "X");
  EXPECT_EQ(s.ProgramLines[3], "B");
  EXPECT_EQ(s.ProgramLines[4], "C");
  InsertLine(s, "END", s.ProgramLineCount + 1);
  EXPECT_EQ(s.ProgramLineCount, 5);
  EXPECT_EQ(s.ProgramLines[5], "END");
}

TEST(LineStore, DeleteLastLineClearsItAndLowersCounter) {
  CompilerState s = WithLines({"A", "B"});
  DeleteLine(s, 2);
  EXPECT_EQ(s.ProgramLineCount, 1);
  EXPECT_EQ(s.ProgramLines[2], "");
  DeleteLine(s, 1);
  EXPECT_EQ(s.ProgramLineCount, 0);
  EXPECT_EQ(s.ProgramLines[1], "");
}

TEST(LineStore, DeleteInMiddleMovesLinesUp) {
  CompilerState s = WithLines({"A", "B", "C"});
  DeleteLine(s, 2);
  EXPECT_EQ(s.ProgramLineCount, 2);
  EXPECT_EQ(s.ProgramLines[2], "C");
  EXPECT_EQ(s.ProgramLines[3], "");
}

TEST(LineStore, TablesGrowAndReadEmptyPastTheEnd) {
  CompilerState s;
  for (int i = 1; i <= 5000; i++) AppendLine(s, "L" + IntText(i));
  EXPECT_EQ(s.ProgramLines[5000], "L5000");
  const CompilerState& view = s;
  EXPECT_EQ(view.ProgramLines[999999], "");
  EXPECT_EQ(view.ProgramLines[-1], "");
  EXPECT_EQ(view.SubroutineTable(500, 2), "");
  EXPECT_EQ(view.SubroutineTable(1, 9), "");
}

struct Routine { int first, last; };

CompilerState WithRoutines(std::initializer_list<Routine> routines, int lines) {
  CompilerState s;
  for (int i = 1; i <= lines; i++) {
    s.SubroutineLines[i] = "S" + IntText(i);
  }
  s.SubroutineLineCount = lines;
  for (const Routine& r : routines) {
    s.SubroutineCount++;
    s.SubroutineTable(s.SubroutineCount, 2) = IntText(r.first);
    s.SubroutineTable(s.SubroutineCount, 3) = IntText(r.last);
  }
  return s;
}

TEST(SubroutineStore, InsertAfterLastLineJoinsThatRoutine) {
  CompilerState s = WithRoutines({{5, 10}, {11, 12}}, 12);
  InsertSubroutineLine(s, "NEW", 11);
  EXPECT_EQ(s.SubroutineLineCount, 13);
  EXPECT_EQ(s.SubroutineLines[11], "NEW");
  EXPECT_EQ(s.SubroutineLines[12], "S11");
  EXPECT_EQ(s.SubroutineTable(1, 2), "5");
  EXPECT_EQ(s.SubroutineTable(1, 3), "11");
  EXPECT_EQ(s.SubroutineTable(2, 2), "12");
  EXPECT_EQ(s.SubroutineTable(2, 3), "13");
}

TEST(SubroutineStore, DeleteShrinksRoutinesAtOrAfterPosition) {
  CompilerState s = WithRoutines({{5, 10}, {3, 4}}, 10);
  DeleteSubroutineLine(s, 5);
  EXPECT_EQ(s.SubroutineLineCount, 9);
  EXPECT_EQ(s.SubroutineTable(1, 2), "5");
  EXPECT_EQ(s.SubroutineTable(1, 3), "9");
  EXPECT_EQ(s.SubroutineTable(2, 2), "3");
  EXPECT_EQ(s.SubroutineTable(2, 3), "4");
  EXPECT_EQ(s.SubroutineLines[10], "");
}

}  // namespace
}  // namespace kestrel
