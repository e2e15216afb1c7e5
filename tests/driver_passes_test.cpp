/*
 * Runs single compiler passes over a handful of lines and compares the full result: the rewritten
 * lines, the messages and, for the counting passes, FoundCount. Each test builds its own
 * CompilerState, so nothing carries over between them. The passes on program text read and rewrite
 * ProgramLines; the required routines are copied there from SubroutineLines, while the variable
 * clears work on the instruction list in Program. The last test drives CompileProgram as a whole,
 * with its console output caught in a string stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "compiler/driver/driver.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/state.h"
#include "compiler/driver/usernames.h"
#include "compiler/driver/writer.h"

namespace kestrel {
namespace {

// ProgramLines counts from 1, so the copy starts there and takes in the line at ProgramLineCount.
std::vector<std::string> Lines(const CompilerState& s) {
  std::vector<std::string> out;
  for (int i = 1; i <= s.ProgramLineCount; i++) out.push_back(s.ProgramLines[i]);
  return out;
}

CompilerState WithLines(const std::vector<std::string>& lines) {
  CompilerState s;
  for (const std::string& line : lines) AppendLine(s, line);
  return s;
}

// BASPROGRAMEND is the label that a compiled END jumps to. The "goto $" after sleep holds a chip
// that wakes up, which would otherwise run on into whatever code follows.
TEST(DriverPasses, ProgramEndLines) {
  CompilerState s = WithLines({"X = 1"});
  AppendProgramEnd(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"X = 1", "BASPROGRAMEND", " sleep", " goto $", ""}));
}

// The lookup is a computed jump: index 0 lands on "retlw 2", the length of "Hi", and index 1 on
// "retlw 72", its first character. PCLATH must be right before PCL is written, as that write takes
// the upper address bits from it. If the table's low byte is 255 and the index 1, the sum wraps to
// 0 with carry, and the incf moves PCLATH on to the next page of 256.
TEST(DriverPasses, StringLookupTableForHi) {
  CompilerState s;
  s.StringCount = 1;
  s.StringTable[1] = "Hi";
  AddStringLookupTables(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{
                          s.StarLine, "", "; String Lookup Tables", "StringLookup1",
                          " movlw high SysStringTable1", " movwf PCLATH", " movlw low SysStringTable1",
                          " addwf StringPointer, W", " btfsc STATUS, C", " incf PCLATH, F", " movwf PCL",
                          "SysStringTable1", " retlw 2", " retlw 72\t;H",
                          " retlw 105\t;i", " return", ""}));
  // The generated code reads StringPointer, so the pass has to declare it itself; the test
  // declares no variable.
  ASSERT_EQ(s.Variables.Count(), 1);
  EXPECT_EQ(s.Variables.NameAt(1), "StringPointer");
  EXPECT_EQ(s.Variables.TypeAt(1).Text(), "");
}

TEST(DriverPasses, RequiredSubroutinesAreCopiedAndEmptied) {
  CompilerState s;
  s.SubroutineLines[1] = " movlw 1";
  s.SubroutineLines[2] = " movwf X";
  s.SubroutineLineCount = 2;
  s.Subroutines.Declare("SETX", 1, 2);
  // AppendRequired takes a name twice, where Require would refuse the second entry.
  s.Subroutines.AppendRequired("SETX", 1);
  // Listed twice: the second copy gets an empty body, as the first emptied the lines.
  s.Subroutines.AppendRequired("SETX", 1);
  AddRequiredSubroutines(s);
  // The second copy still has two lines between label and return: the row keeps its range 1 to 2,
  // only the texts are gone.
  std::vector<std::string> expected = {s.StarLine, ";Subroutines included in program", s.StarLine,
                                       "", "SETX", " movlw 1", " movwf X", " return", "", s.StarLine,
                                       "", "SETX", "", "", " return", "", s.StarLine};
  EXPECT_EQ(Lines(s), expected);
}

// Row 0 stands for a routine with no stored body. Its label and return are still written, so a
// call to it finds a target and comes straight back.
TEST(DriverPasses, RequiredSubroutineWithoutStoreRowGetsEmptyBody) {
  CompilerState s;
  s.Subroutines.Require("SYSMISSING", 0);
  AddRequiredSubroutines(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{s.StarLine, ";Subroutines included in program", s.StarLine,
                                                "", "SYSMISSING", " return", "", s.StarLine}));
}

// The text before the operator is repeated whole, its blank included: "COUNT " gives "COUNT =COUNT
// + 1". A line is expanded once, and in "A += B -= C" it is split at "-=", so the "+=" survives on
// both sides.
TEST(DriverPasses, PlusMinusEqualsExpansion) {
  CompilerState s = WithLines({"COUNT += 1", "X -= Y", "A += B -= C", "PLAIN"});
  ExpandPlusMinusEquals(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"COUNT =COUNT + 1", "X =X - Y",
                                                "A += B =A += B - C", "PLAIN"}));
}

// END is matched as a whole line, which keeps END IF for the IF pass. Both EXIT forms and END add
// to the same count.
TEST(DriverPasses, ExitSubAndEndAreCounted) {
  CompilerState s = WithLines({"exit sub", "EXIT FUNCTION", "END", "END IF", "x = 1"});
  CompileExitSubAndEnd(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{" return", " return", " goto BASPROGRAMEND", "END IF", "x = 1"}));
  EXPECT_EQ(s.FoundCount, 3);
}

TEST(DriverPasses, GosubNeedsBlankAndReturnWholeLine) {
  CompilerState s = WithLines({"gosub Blink", "GOSUBX", "RETURN", "RETURN X"});
  CompileGosubReturn(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{" call Blink", "GOSUBX", " return", "RETURN X"}));
  EXPECT_EQ(s.FoundCount, 2);
}

TEST(DriverPasses, GotoAndLabelsShareOneCount) {
  // GOTO is a whole word: "goto2" and "GOTOEND" are labels, not jumps.
  CompilerState s = WithLines({"GOTO MAIN", "goto2", "MAIN:", "A:B:", "GOTO GOTOEND", "GOTOEND:", "X = 1"});
  CompileGotosAndLabels(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{" goto MAIN", "goto2", "MAIN", "AB:", " goto GOTOEND", "GOTOEND",
                                                "X = 1"}));
  // Two jumps and three lines with a colon make 5; "A:B:" counts although it loses only its first
  // colon.
  EXPECT_EQ(s.FoundCount, 5);
  EXPECT_EQ(s.ErrorCount, 0);
}

// A target may be a label without a colon, such as SysRoutine, or "$", the current address.
// Messages are stored from index 1.
TEST(DriverPasses, GotoToAMissingLabelIsReported) {
  CompilerState s = WithLines({"GOTO NOWHERE", "GOTO", "GOTO SysRoutine", "GOTO $", "SysRoutine", " return"});
  CompileGotosAndLabels(s);
  ASSERT_EQ(s.ErrorCount, 2);
  EXPECT_EQ(s.ErrorMessages[1], "GOTO to a label that does not exist: NOWHERE in GOTO NOWHERE");
  EXPECT_EQ(s.ErrorMessages[2], "GOTO without a label: GOTO");
}

// TASKS differs from TASK by one letter, so a match on the start of a name would miss the error.
// The faulty line is still turned into a call; the error does not stop the pass.
TEST(DriverPasses, GosubToAMissingLabelIsReported) {
  CompilerState s = WithLines({"GOSUB TASK", "GOSUB TASKS", "TASK:", "RETURN"});
  CompileGosubReturn(s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{" call TASK", " call TASKS", "TASK:", " return"}));
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "GOSUB to a label that does not exist: TASKS in GOSUB TASKS");
}

TEST(DriverPasses, VariableNameCheck) {
  CompilerState s;
  s.Variables.Append("GOOD");
  s.Variables.Append("BAD NAME");
  CheckVariableNames(s);
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "Invalid variable name: BAD NAME");
}

// What the command passes leave: instructions, comments, labels (the user's still with
// their ":"), GOTO lines and the system's labels pass; anything else is reported.
TEST(DriverPasses, UnknownCommandsAreReported) {
  CompilerState s = WithLines({" movlw 5", "; comment", "", "\tnop", "MAIN:", "GOTO MAIN", "SysIfEnd1",
                               "SHOW", " call SHOW", "Target", " goto Target", "FN_ADD", "SysSelectEnd2",
                               "PRINT X", "FOO", "SELECT X"});
  // FN_ADD is declared with a parameter list but stands in the program as a bare label, so the
  // name alone must match.
  s.Subroutines.Declare("SHOW");
  s.Subroutines.Declare("FN_ADD(#NR A, B)");
  CheckUnknownCommands(s);
  std::vector<std::string> errors;
  for (int i = 1; i <= s.ErrorCount; i++) errors.push_back(s.ErrorMessages[i]);
  EXPECT_EQ(errors, (std::vector<std::string>{"Unknown command: PRINT X", "Unknown command: FOO",
                                              "Unknown command: SELECT X"}));
}

// The variable clears work on the instruction list, whose entries are the lines as printed.
std::vector<std::string> Cleared(const std::vector<std::string>& lines) {
  CompilerState s;
  // Formatting comes first because the pass sees lines in printed form: " movlw 0" becomes
  // "\tmovlw\t0", hence the tabs in the expected texts.
  for (const std::string& line : lines) s.Program.push_back(ReadInstruction(FormatOutputLine(line), {}, 1));
  s.ProgramListed = true;
  OptimiseVariableClears(s);
  std::vector<std::string> out;
  for (const Instruction& entry : s.Program) out.push_back(entry.text);
  return out;
}

TEST(DriverPasses, VariableClearsLeaveAZeroThatIsStoredTwice) {
  // clrf A in place of the first two would leave B with what W held before.
  EXPECT_EQ(Cleared({" movlw 0", " movwf A", " movwf B", " movlw 0", " movwf C", " MOVLW 0", " movwf D"}),
            (std::vector<std::string>{"\tmovlw\t0", "\tmovwf\tA", "\tmovwf\tB", "\tclrf\tC", "\tMOVLW\t0",
                                      "\tmovwf\tD"}));
  // The comment does not hide the addwf behind it, which still needs the zero in W. A call after
  // the store does not count as such a use, so C is cleared.
  EXPECT_EQ(Cleared({" movlw 0", " movwf A", "; a comment", " addwf B,F", " movlw 0", " movwf C", " call S"}),
            (std::vector<std::string>{"\tmovlw\t0", "\tmovwf\tA", "; a comment", "\taddwf\tB,F", "\tclrf\tC",
                                      "\tcall\tS"}));
}

TEST(DriverPasses, VariableClearAfterASkipIsLeft) {
  // clrf in place of the two would leave the store out when the bit is clear.
  EXPECT_EQ(Cleared({" btfsc X,7", " movlw 0", " movwf A", " decfsz N,1", " movlw 0", " movwf B"}),
            (std::vector<std::string>{"\tbtfsc\tX,7", "\tmovlw\t0", "\tmovwf\tA", "\tdecfsz\tN,1",
                                      "\tmovlw\t0", "\tmovwf\tB"}));
  // With a nop in between, the skip passes over the nop alone, and the pair can become one clrf.
  EXPECT_EQ(Cleared({" btfsc X,7", " nop", " movlw 0", " movwf A"}),
            (std::vector<std::string>{"\tbtfsc\tX,7", "\tnop\t", "\tclrf\tA"}));
}

// A movlw 0 on the last line has no store after it; the look ahead must stop at the end of the
// list.
TEST(DriverPasses, VariableClearAtLastLineIsLeft) {
  EXPECT_EQ(Cleared({" movlw 0"}), (std::vector<std::string>{"\tmovlw\t0"}));
}

TEST(DriverPasses, VerboseCountedStepsPrintFoundCounts) {
  std::ostringstream out;
  CompilerState s;
  s.console = Console(out, false);
  s.Verbose = 1;
  AppendLine(s, "END");
  AppendLine(s, "GOTO X");
  // The directory does not exist, so opening the output must fail after the passes have run.
  s.OutputFile = "/nonexistent-dir/x.asm";
  s.OutputPath = s.OutputFile;
  CompileProgram(s);
  std::string text = out.str();
  EXPECT_NE(text.find("\n     Compiling commands ...\n"), std::string::npos);
  EXPECT_NE(text.find("          EXIT SUB/END ... (Found 1)\n"), std::string::npos);
  EXPECT_NE(text.find("          GOTO ... (Found 1)\n"), std::string::npos);
  EXPECT_NE(text.find("     Compiling FOR commands...\n"), std::string::npos);
  // Bank selection prints its progress at column 60 of its heading line.
  size_t banks = text.find("          Adding bank setting commands ...");
  ASSERT_NE(banks, std::string::npos);
  // The heading's own ten leading blanks are part of the match, so offset 59 is column 60 counted
  // from 1.
  EXPECT_EQ(text.substr(banks + 59, 5), "100%\n");
  EXPECT_NE(text.find("     Writing output to /nonexistent-dir/x.asm ...\n"), std::string::npos);
  // The output file could not be written: that is an error naming the path.
  ASSERT_GE(s.ErrorCount, 1);
  // GOTO X has no label and is an error too, so the write failure is looked for in the last
  // message, not the first.
  EXPECT_NE(s.ErrorMessages[s.ErrorCount].find("/nonexistent-dir/x.asm"), std::string::npos);
}

}  // namespace
}  // namespace kestrel
