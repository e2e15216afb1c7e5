/*
 * Checks the numbered lists that hold the program's lines and its subroutines, and the error
 * messages. WithLines and WithRoutines set up a CompilerState; the tests then insert, delete and
 * read by line numbers that start at 1. The current origin in the state is taken by a line when it
 * is added and by an error when it is reported, so it has to be set before the call it is meant
 * for.
 */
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

// Each line keeps its origin while lines are inserted and erased around it; an inserted
// line takes the current origin, and an erased entry forgets its origin.
TEST(LineStore, LinesKeepTheirOriginThroughInsertsAndDeletes) {
  CompilerState s;
  for (int n = 1; n <= 4; n++) {
    s.CurrentOrigin = LineOrigin{1, n * 10};
    AppendLine(s, "L" + IntText(n));
  }
  s.CurrentOrigin = LineOrigin{2, 7};
  InsertLine(s, "NEW", 2);
  DeleteLine(s, 4);  // L3
  s.ProgramLines[1] = "REWRITTEN";
  s.CurrentOrigin = {};
  InsertLine(s, "GENERATED", 1);
  const std::vector<std::pair<std::string, LineOrigin>> expected = {
      {"GENERATED", {}}, {"REWRITTEN", {1, 10}}, {"NEW", {2, 7}}, {"L2", {1, 20}}, {"L4", {1, 40}}};
  ASSERT_EQ(s.ProgramLineCount, 5);
  for (int i = 1; i <= 5; i++) {
    EXPECT_EQ(s.ProgramLines[i], expected[i - 1].first) << i;
    EXPECT_EQ(s.ProgramLines.OriginAt(i), expected[i - 1].second) << i;
  }
  EXPECT_EQ(s.ProgramLines.OriginAt(6), LineOrigin{});
  // Many edits move the gap of the buffer across the list; the origins move with it.
  for (int k = 0; k < 200; k++) {
    s.CurrentOrigin = LineOrigin{3, k + 1};
    InsertLine(s, "K", 3 + k % 4);
  }
  for (int k = 0; k < 200; k++) DeleteLine(s, 3);
  for (int i = 1; i <= 5; i++) EXPECT_NE(s.ProgramLines.OriginAt(i).file, 3) << i;
  EXPECT_EQ(s.ProgramLines.OriginAt(2), (LineOrigin{1, 10}));
}

// An error begins with the current origin's file (as the user named it) and line, and
// shows the compiler's markers as written.
TEST(LineStore, ErrorsBeginWithTheCurrentOrigin) {
  CompilerState s;
  s.SourceFileCount = 2;
  s.SourceFiles(1, 1) = "/TMP/PROG.BAS";
  s.SourceFiles(1, 3) = "prog.bas";
  s.SourceFiles(2, 1) = "/TMP/PARTS/MORE.H";
  s.SourceFiles(2, 3) = "Parts/more.h";
  s.StringCount = 1;
  s.StringTable[1] = "Hi there";
  s.CurrentOrigin = LineOrigin{2, 12};
  // Here ~ is written as <>, { as <= and } as >=, while & and | stay. %STRING1% becomes its quoted
  // text; 9 is beyond the one string held, and the long number is too big for 64 bits, so both
  // stay as written.
  AddError(s, "Invalid expression: A ~ 1 & B { 2 | C } 3 %STRING1% %STRING9% %STRING99999999999999999999%");
  s.CurrentOrigin = LineOrigin{1, 3};
  AddError(s, "Unknown command: FROB");
  s.CurrentOrigin = {};
  AddError(s, "Chip definition files could not be found!");
  EXPECT_EQ(s.ErrorMessages[1], "Parts/more.h:12: Invalid expression: A <> 1 & B <= 2 | C >= 3 \"Hi there\" %STRING9% "
            "%STRING99999999999999999999%");
  EXPECT_EQ(s.ErrorMessages[2], "prog.bas:3: Unknown command: FROB");
  EXPECT_EQ(s.ErrorMessages[3], "Chip definition files could not be found!");
}

TEST(LineStore, DeleteLastLineClearsItAndLowersCounter) {
  CompilerState s = WithLines({"A", "B"});
  DeleteLine(s, 2);
  EXPECT_EQ(s.ProgramLineCount, 1);
  // The entry past the new count is emptied too, so no old text is left there.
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
  EXPECT_EQ(view.Subroutines.At(500).first, 0);
  EXPECT_EQ(view.Subroutines.At(0).declaration, "");
}

struct Routine { int first, last; };

// Numbers the text from 1 and sets the count by hand; the routines then get rows 1, 2 and so on in
// the order given.
CompilerState WithRoutines(std::initializer_list<Routine> routines, int lines) {
  CompilerState s;
  for (int i = 1; i <= lines; i++) {
    s.SubroutineLines[i] = "S" + IntText(i);
  }
  s.SubroutineLineCount = lines;
  for (const Routine& r : routines) s.Subroutines.Declare("", r.first, r.last);
  return s;
}

TEST(SubroutineStore, InsertAfterLastLineJoinsThatRoutine) {
  CompilerState s = WithRoutines({{5, 10}, {11, 12}}, 12);
  InsertSubroutineLine(s, "NEW", 11);
  EXPECT_EQ(s.SubroutineLineCount, 13);
  EXPECT_EQ(s.SubroutineLines[11], "NEW");
  EXPECT_EQ(s.SubroutineLines[12], "S11");
  EXPECT_EQ(s.Subroutines.At(1).first, 5);
  EXPECT_EQ(s.Subroutines.At(1).last, 11);
  EXPECT_EQ(s.Subroutines.At(2).first, 12);
  EXPECT_EQ(s.Subroutines.At(2).last, 13);
}

TEST(SubroutineStore, DeleteShrinksRoutinesAtOrAfterPosition) {
  CompilerState s = WithRoutines({{5, 10}, {3, 4}}, 10);
  DeleteSubroutineLine(s, 5);
  EXPECT_EQ(s.SubroutineLineCount, 9);
  EXPECT_EQ(s.Subroutines.At(1).first, 5);
  EXPECT_EQ(s.Subroutines.At(1).last, 9);
  EXPECT_EQ(s.Subroutines.At(2).first, 3);
  EXPECT_EQ(s.Subroutines.At(2).last, 4);
  EXPECT_EQ(s.SubroutineLines[10], "");
}

}  // namespace
}  // namespace kestrel
