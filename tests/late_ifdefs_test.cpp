/*
 * Checks how #IFDEF blocks are kept or dropped, working directly on a CompilerState rather than
 * through the whole compiler. Each test fills the define table and the line store, runs the pass
 * and compares the lines and messages that remain. The marking of plain names is tested alone and
 * also ahead of the removal, the order in which the two have to run. The last test goes one step
 * further and simulates the lines that were kept.
 */
#include <gtest/gtest.h>

#include "compiler/frontend/ifdefs.h"
#include "compiler/passes.h"
#include "tests/late_support.h"

namespace kestrel::late {
namespace {

using Lines_ = std::vector<std::string>;

void Define(CompilerState& s, const std::string& name, const std::string& value) {
  s.Constants.Add(name, value);
}

// DEBUG has the value 1 so that the cases can tell a define's name from its value: "#IFDEF DEBUG"
// keeps its block and "#IFDEF 1" does not. OTHERCHIP serves the case where a list entry is itself
// a define name.
CompilerState WithDefines() {
  CompilerState s;
  Define(s, "CHIPNAME", "16F628");
  Define(s, "DEBUG", "1");
  Define(s, "OTHERCHIP", "16F877");
  return s;
}

// The state is taken by value, so the pass changes a copy and the caller's state stays as it was.
Lines_ AfterIfdefs(CompilerState s, const Lines_& lines) {
  SetLines(s, lines);
  RemoveIfdefs(s);
  return Lines(s);
}

TEST(RemoveIfdefs, ListAndPlainForms) {
  // In the list form the first word already stands as a value, 16F628, and not as CHIPNAME,
  // because no define substitution runs in these tests.
  struct Case {
    const char* what;
    Lines_ before, after;
  } cases[] = {
      {"chip example",
       {"#IFDEF 16F628 16F84, 16F628", "SET PORTB.0 ON", "#ENDIF", "#IFDEF 16F628 16F877", "SET PORTD.0 ON",
        "#ENDIF"},
       {"SET PORTB.0 ON"}},
      {"list entries compare without case, and a define name stands for its value",
       {"#ifdef 16f877 16F84, otherchip", "A", "#endif"}, {"A"}},
      {"a blank before a comma keeps the entry from matching",
       {"#IFDEF 16F84 16F84 ,16F628", "A", "#ENDIF", "B"}, {"B"}},
      {"a plain word that is a define name keeps its block",
       {"#IFDEF DEBUG", "A", "#ENDIF"}, {"A"}},
      {"a plain word compares with its case",
       {"#IFDEF debug", "A", "#ENDIF", "B"}, {"B"}},
      {"a plain word that is only a value removes its block",
       {"#IFDEF 1", "A", "#ENDIF", "B"}, {"B"}},
      {"the plain word marked before substitution",
       {"#IFDEF ~DEBUG", "A", "#ENDIF", "#IFDEF ~NODEBUG", "B", "#ENDIF"}, {"A"}},
      {"nested: a kept outer block decides its inner blocks",
       {"#IFDEF DEBUG", "A", "#IFDEF 16F628 16F628", "B", "#ENDIF", "#IFDEF NOPE", "C", "#ENDIF", "D", "#ENDIF",
        "E"},
       {"A", "B", "D", "E"}},
      {"nested: a removed outer block takes its inner blocks",
       {"#IFDEF NOPE", "A", "#IFDEF DEBUG", "B", "#ENDIF", "C", "#ENDIF", "E"}, {"E"}},
      {"an #ENDIF without #IFDEF stays", {"A", "#ENDIF"}, {"A", "#ENDIF"}},
      {"adjacent blocks at the start", {"#IFDEF DEBUG", "#ENDIF", "#IFDEF DEBUG", "X", "#ENDIF"}, {"X"}},
  };
  for (const Case& c : cases) EXPECT_EQ(AfterIfdefs(WithDefines(), c.before), c.after) << c.what;
}

TEST(RemoveIfdefs, UnclosedBlockAndEmptyListAreReported) {
  CompilerState s = WithDefines();
  // The single #ENDIF belongs to the nearest open block, DEBUG, which leaves NOPE without an end.
  // A therefore stays although NOPE is not defined.
  SetLines(s, {"#IFDEF NOPE", "A", "#IFDEF DEBUG", "B", "#ENDIF"});
  RemoveIfdefs(s);
  // The outer block has no end: its line goes with a message, the inner one is decided.
  EXPECT_EQ(Lines(s), (Lines_{"A", "B"}));
  // Messages are counted from 1, so the count is asserted before the entry is read.
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "#IFDEF without #ENDIF: #IFDEF NOPE");

  // The name of a plain #IFDEF carries a mark against the define substitution from the
  // front end on; the message shows the line as written.
  CompilerState m = WithDefines();
  // Both blocks are open at the end, and the messages come in the order of the lines, outer block
  // first.
  SetLines(m, {"#IFDEF DEBUG", "A", "#IFDEF CHIPNAME 16F84", "B"});
  KeepPlainIfdefNames(m);
  RemoveIfdefs(m);
  ASSERT_EQ(m.ErrorCount, 2);
  EXPECT_EQ(m.ErrorMessages[1], "#IFDEF without #ENDIF: #IFDEF DEBUG");
  EXPECT_EQ(m.ErrorMessages[2], "#IFDEF without #ENDIF: #IFDEF CHIPNAME 16F84");

  CompilerState e = WithDefines();
  // The blank after 16F628 makes this a list form with no entries. Nothing can match, so the block
  // goes, and the mistake is reported as well.
  SetLines(e, {"#IFDEF 16F628 ", "A", "#ENDIF", "B"});
  RemoveIfdefs(e);
  EXPECT_EQ(Lines(e), (Lines_{"B"}));
  ASSERT_EQ(e.ErrorCount, 1);
  EXPECT_NE(e.ErrorMessages[1].find("empty list"), std::string::npos);
}

TEST(KeepPlainIfdefNames, MarksOnlyThePlainForm) {
  CompilerState s;
  // A name that already has its mark does not get a second one, and the list form is left alone so
  // that its first word can still be substituted. The directive is recognised in lower case and
  // keeps its writing.
  SetLines(s, {"#IFDEF DEBUG", "#IFDEF CHIPNAME 16F84, 16F628", "#ifdef LOWER", "#IFDEF ~DONE", "X = DEBUG"});
  // Subroutine lines live in a store of their own with its own count, and the pass has to cover
  // both stores.
  s.SubroutineLines[1] = "#IFDEF FAST";
  s.SubroutineLineCount = 1;
  KeepPlainIfdefNames(s);
  EXPECT_EQ(Lines(s), (Lines_{"#IFDEF ~DEBUG", "#IFDEF CHIPNAME 16F84, 16F628", "#ifdef ~LOWER", "#IFDEF ~DONE",
                              "X = DEBUG"}));
  EXPECT_EQ(s.SubroutineLines[1], "#IFDEF ~FAST");
}

// A library-style block per chip: only the code of the chip compiled for is kept, and
// it runs.
TEST(RemoveIfdefsSim, KeepsOnlyTheCodeOfTheChip) {
  for (const char* chip : {"16F628A", "16F877A"}) {
    CompilerState s = StateFor(chip);
    Define(s, "CHIPNAME", chip);
    SetVariables(s, {{"RESULT", 0x20}});
    std::string c = chip;
    // The chip name is written straight into the lines, as the define substitution would have left
    // it. Each chip is in just one of the two lists.
    SetLines(s, {"#IFDEF " + c + " 16F84, 16F628A", " movlw 28", " movwf RESULT", "#ENDIF",
                 "#IFDEF " + c + " 16F877A, 16F877", " movlw 77", " movwf RESULT", "#ENDIF",
                 "BASPROGRAMEND", " sleep", " goto $"});
    RemoveIfdefs(s);
    // Of the 11 lines, the dropped block takes 4 and the kept block loses its #IFDEF and #ENDIF,
    // which leaves 5.
    EXPECT_EQ(s.ProgramLineCount, 5) << chip;
    SimResult r = AssembleAndRun(s, {0x20});
    ASSERT_TRUE(r.assembled) << r.gpasmOutput;
    EXPECT_EQ(r.values[0x20], c == "16F628A" ? 28 : 77) << chip;
  }
}

}  // namespace
}  // namespace kestrel::late
