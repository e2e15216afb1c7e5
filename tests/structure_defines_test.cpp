// Define substitution and line splitting over hand-made program text.
#include "compiler/frontend/defines.h"
#include "compiler/passes.h"
#include "tests/structure_fixture.h"

namespace {

using structure::Lines;
using structure::Program;

// Each test fills a fresh Program by hand, runs the define pass, the split pass or both on its
// state, and compares the resulting lines and error list with literal text. Replacement is checked
// for word boundaries, nested values, start-up tags and definitions that never settle; splitting
// for colons, labels and routine ranges. Where both passes run, replacement comes first, because
// the colons to split at may arrive inside a define's value.
struct DefineCase {
  const char* line;
  const char* expected;
};

// Defines of the worked example: LED from file 3, MAX from file 1, and the built-in
// CHIPMHZ without a file.
class DefineExample : public ::testing::TestWithParam<DefineCase> {};

// A use adds ;STARTUP and the file number at the end of the line, so MAX*MAX gives two equal tags,
// while CHIPMHZ, defined without a file, adds none. A *, a space or a parenthesis next to a name
// lets it be replaced; a touching ~, { or } does not.
TEST_P(DefineExample, ReplacesWholeWordsAndTagsTheFileOfEachUse) {
  Program p;
  p.Define("LED", "PORTB.0", "3");
  p.Define("MAX", "10", "1");
  p.Define("CHIPMHZ", "4");
  p.Lines({GetParam().line});
  kestrel::ReplaceDefines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({GetParam().expected}));
  EXPECT_EQ(p.s.ErrorCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, DefineExample,
    ::testing::Values(DefineCase{"SET LED ON", "SET PORTB.0 ON;STARTUP3"},
                      DefineCase{"IF COUNT } MAX THEN", "IF COUNT } 10 THEN;STARTUP1"},
                      DefineCase{"LEDS = 1", "LEDS = 1"},
                      DefineCase{"LED2 = LED", "LED2 = PORTB.0;STARTUP3"},
                      DefineCase{"IF X~LED THEN", "IF X~LED THEN"},
                      DefineCase{"IF X{MAX THEN", "IF X{MAX THEN"},
                      DefineCase{"IF MAX}X THEN", "IF MAX}X THEN"},
                      DefineCase{"X = MAX*MAX", "X = 10*10;STARTUP1;STARTUP1"},
                      DefineCase{"WAIT CHIPMHZ MS", "WAIT 4 MS"},
                      DefineCase{"SET (LED) ON", "SET (PORTB.0) ON;STARTUP3"},
                      DefineCase{"X = MAXLED + LEDMAX", "X = MAXLED + LEDMAX"}));

// X = TOP becomes LIMIT + 1, then BASE * 2 + 1, then 5 * 2 + 1. The values go in as plain text
// without parentheses, and the tags follow the order of substitution: 2, 2, 1.
TEST(StructureDefines, ReachesDefinesNamedInValuesOfEarlierDefines) {
  Program p;
  p.Define("TOP", "LIMIT + 1", "2");
  p.Define("LIMIT", "BASE * 2", "2");
  p.Define("BASE", "5", "1");
  p.Lines({"X = TOP"});
  kestrel::ReplaceDefines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"X = 5 * 2 + 1;STARTUP2;STARTUP2;STARTUP1"}));
}

TEST(StructureDefines, ReplacesInTheSubroutineStoreToo) {
  Program p;
  p.Define("LED", "PORTB.0", "3");
  p.Routine("FLASH", {"SET LED ON", "SET LED OFF"}, 1);
  kestrel::ReplaceDefines(p.s);
  EXPECT_EQ(p.SubroutineText(), Lines({"SET PORTB.0 ON;STARTUP3", "SET PORTB.0 OFF;STARTUP3"}));
}

TEST(StructureDefines, ReplacesTheExactOccurrenceAndNotAnEarlierOneInOtherLetterCase) {
  // An instruction line keeps its lower-case mnemonic: the f of decfsz is not the define F.
  Program p;
  p.Define("F", "1");
  p.Lines({" decfsz COUNTER, F"});
  kestrel::ReplaceDefines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({" decfsz COUNTER, 1"}));
}

// The A inside AB is not a whole word, so only the first A changes and both backquotes must come
// through.
TEST(StructureDefines, KeepsABackquoteThatTheLineAlreadyHolds) {
  Program p;
  p.Define("A", "1");
  p.Lines({"X = A + `AB`"});
  kestrel::ReplaceDefines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"X = 1 + `AB`"}));
}

// A stands on two lines but gives one message. Its uses get no start-up tag although it comes from
// file 1, and B on the same line is still replaced.
TEST(StructureDefines, ADefineNamingItselfIsReportedOnceAndLeftAlone) {
  Program p;
  p.Define("A", "A+1", "1");
  p.Define("B", "7");
  p.Lines({"X = A", "Y = A + B"});
  kestrel::ReplaceDefines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"X = A", "Y = A + 7"}));
  EXPECT_EQ(p.Errors(), Lines({"Circular definition for A"}));
}

// A leads to B+1 and from there to A*2+1, so both names are on the cycle and each gets its own
// message, in the order of definition. The further use of A in the subroutine store adds none.
TEST(StructureDefines, TwoDefinesNamingEachOtherAreReportedOnceEachAndLeftAlone) {
  Program p;
  p.Define("A", "B+1");
  p.Define("B", "A*2");
  p.Define("C", "3");
  p.Lines({"X = A + C", "Y = B"});
  p.Routine("S", {"Z = A"});
  kestrel::ReplaceDefines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"X = A + 3", "Y = B"}));
  EXPECT_EQ(p.SubroutineText(), Lines({"Z = A"}));
  EXPECT_EQ(p.Errors(), Lines({"Circular definition for A", "Circular definition for B"}));
}

TEST(StructureDefines, ASingleLineCallOnASelfNamingDefineEnds) {
  // The scripts pass substitutes lines one by one before the program pass has run.
  Program p;
  p.Define("N", "N N");
  std::string line = "X = N";
  kestrel::ReplaceDefinesInLine(p.s, line);
  EXPECT_EQ(line, "X = N");
}

// Each name stands for two of the next, so X = D0 would grow to 2^24 copies of D24, which has no
// define. Only the fixed start of the message, 38 characters, is compared.
TEST(StructureDefines, DefinesThatDoubleALineStopAtALengthLimitWithAMessage) {
  Program p;
  const int depth = 24;  // 2^24 copies would be far too long
  for (int k = 0; k < depth; k++)
    p.Define("D" + kestrel::IntText(k), "D" + kestrel::IntText(k + 1) + "+D" + kestrel::IntText(k + 1));
  p.Lines({"X = D0"});
  kestrel::ReplaceDefines(p.s);
  EXPECT_LE(p.s.ProgramLines[1].size(), 20000u);
  ASSERT_EQ(p.s.ErrorCount, 1);
  EXPECT_EQ(kestrel::Left(p.s.ErrorMessages[1], 38), "Line too long after replacing defines:");
}

// After replacement the first line is X = 1: Y = 2;STARTUP1, so the tag stays with the last part
// when the line is split.
TEST(StructureSplitLines, ADefineOfSeveralStatementsBecomesSeveralLines) {
  Program p;
  p.Define("INIT", "X = 1: Y = 2", "1");
  p.Lines({"INIT", "Z = 3"});
  kestrel::ReplaceDefines(p.s);
  kestrel::SplitLines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"X = 1", "Y = 2;STARTUP1", "Z = 3"}));
}

// The spaces around a colon go with the split. A line that ends in a colon stays whole, even A =
// 1: LOOP1: with its inner colon.
TEST(StructureSplitLines, SplitsTheMainProgramAtEveryColonButNotLabels) {
  Program p;
  p.Lines({"A = 1 : B = 2:C = 3", "MAIN:", "A = 1: LOOP1:", "GOTO MAIN"});
  kestrel::SplitLines(p.s);
  EXPECT_EQ(p.ProgramText(), Lines({"A = 1", "B = 2", "C = 3", "MAIN:", "A = 1: LOOP1:", "GOTO MAIN"}));
}

// The store grows from three lines to six, so the recorded ranges must move too: FIRST goes from
// 1-2 to 1-4 and SECOND from 3-3 to 5-6. Body reads those ranges after the split.
TEST(StructureSplitLines, KeepsTheSplitPartsInTheirRoutine) {
  Program p;
  int first = p.Routine("FIRST", {"X = 1: Y = 2 : Z = 3", "W = 4"});
  int second = p.Routine("SECOND", {"V = 5: U = 6"});
  kestrel::SplitLines(p.s);
  EXPECT_EQ(p.Body(first), Lines({"X = 1", "Y = 2", "Z = 3", "W = 4"}));
  EXPECT_EQ(p.Body(second), Lines({"V = 5", "U = 6"}));
}

TEST(StructureSplitLines, LeavesAnEmptyProgramEmpty) {
  Program p;
  kestrel::SplitLines(p.s);
  EXPECT_EQ(p.s.ProgramLineCount, 0);
  EXPECT_EQ(p.s.SubroutineLineCount, 0);
}

}  // namespace
