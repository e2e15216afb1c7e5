#include <gtest/gtest.h>

#include <string>

#include "compiler/driver/driver.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"
#include "tests/frontend_fixture.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

// A faulty statement and the message it gives, after its "file:line: " prefix, with the
// statement as written (<> <= >= and string literals, not the compiler's markers).
struct ErrorCase {
  const char* statement;
  const char* message;
};

const ErrorCase kCases[] = {
    {"IF A <> 1 B = 2", "Missing THEN in IF command! Command:IF A <> 1 B = 2"},
    {"WAIT 5", "Delay units not defined! Command:WAIT 5"},
    {"WAIT", "WAIT needs a length and a unit, or WHILE or UNTIL and a condition! Command:WAIT"},
    {"GOTO NOWHERE", "GOTO to a label that does not exist: NOWHERE in GOTO NOWHERE"},
    {"DO WHILE A <= 2", "No corresponding LOOP for \"DO WHILE A <= 2\""},
    {"END IF", "END IF without IF! Command:END IF"},
    {"FOR I = 1 TO 3", "No corresponding NEXT for \"FOR I = 1 TO 3\""},
    {"FOR I 1 TO 3", "Missing = in FOR command! Command:FOR I 1 TO 3"},
    {"SET PORTB 1", "Missing . in SET command! Command:SET PORTB 1"},
    {"FROB X", "Unknown command: FROB X"},
    {"FROB \"Hi\" >= 2", "Unknown command: FROB \"Hi\" >= 2"},
    {"ELSE", "ELSE without IF! Command:ELSE"},
    {"IF X = 1 THEN: ELSE: ELSE IF X = 2 THEN: END IF", "ELSE IF after the ELSE of its IF! Command:ELSE IF X = 2 THEN"},
    {"DO: ELSE: LOOP", "ELSE without IF! Command:ELSE"},
    {"IF X = 1 THEN: ELSE IF: END IF", "Missing THEN in IF command! Command:ELSE IF"},
    {"SELECT CASE X: CASE 1: CASE ELSE: CASE ELSE: END SELECT", "Second CASE ELSE in one SELECT CASE! Command:CASE ELSE"},
    {"SELECT CASE X: CASE 1: X = 2", "SELECT CASE without END SELECT! Command:SELECT CASE X"},
    {"CASE 1", "CASE outside SELECT CASE! Command:CASE 1"},
    {"END SELECT", "END SELECT without SELECT CASE! Command:END SELECT"},
    {"SELECT CASE X: CASE IS 4: END SELECT",
     "CASE item not understood, expected a value, a TO b or IS and a comparison! Command:CASE IS 4"},
    {"EXIT FOR", "EXIT FOR outside a FOR loop! Command:EXIT FOR"},
    {"FOR I = 1 TO 2: DO: EXIT FOR: LOOP: NEXT: EXIT DO", "EXIT DO outside a DO loop! Command:EXIT DO"},
    {"#IFDEF DEBUG", "#IFDEF without #ENDIF: #IFDEF DEBUG"},
    {"SUB NEVERCLOSED", "Subroutine NEVERCLOSED does not have a corresponding END SUB"},
    {"DIM BUF(-3)", "Invalid array declaration: DIM BUF(-3). The size must be a number of at least 1"},
    {"X = 5 X", "Invalid expression, no operator between 5 and X: X = 5 X"},
    {"X = 200 / 0", "Division by zero: X = 200 / 0"},
    {"IF X / 0 <> 1 THEN: END IF", "Division by zero: X/0<>1"},
    {"Y = NOSUCH(2)", "Array/Function NOSUCH has not been declared"},
    {"5 = X", "Invalid assignment: 5 = X"},
    {"LOOP", "Unknown command: LOOP"},
    {"BASPROGRAMEND:", "Invalid label or subroutine name: BASPROGRAMEND (the compiler's own code uses this name)"},
    {"DIM HUGE(200)", "The array HUGE is too large to fit in the available memory of the PIC. Please reduce the "
                      "size of this array, or any arrays that are larger."},
    {"WAIT WHILE", "Missing condition in WAIT WHILE command! Command:WAIT WHILE"},
    {"#DEFINE BAD = 1 / 0", "#DEFINE BAD = 1 / 0 cannot be worked out while compiling (division by zero)"},
};

// The error log holds the line "prefix message".
void ExpectLogged(const bench::Compilation& compiled, const std::string& line, const std::string& where) {
  EXPECT_EQ(compiled.run.status, 1) << where;
  EXPECT_NE(compiled.errorLog.find("\n" + line + "\r\n"), std::string::npos)
      << where << ": expected the line\n" << line << "\nin\n" << compiled.errorLog;
  EXPECT_NE(compiled.run.output.find(bench::PrintedMessage(line).substr(0, 60)), std::string::npos)
      << where << "\n" << compiled.run.output;
}

TEST(ErrorOrigins, EachMessageNamesTheFileAndLineOfItsStatement) {
  for (const ErrorCase& c : kCases) {
    bench::TempDir dir;
    const bench::Compilation inMain = bench::Compile(dir, "#chip 16F84, 4\nX = 1\n" + std::string(c.statement) + "\n");
    ExpectLogged(inMain, "prog.bas:3: " + std::string(c.message), std::string("main file: ") + c.statement);

    bench::TempDir other;
    other.Write("Parts/more.h", "' more code\nY = 2\n" + std::string(c.statement) + "\n");
    const bench::Compilation included =
        bench::Compile(other, "#chip 16F84, 4\n#include \"Parts/more.h\"\nX = 1\n");
    ExpectLogged(included, "Parts/more.h:3: " + std::string(c.message), std::string("included: ") + c.statement);
  }
}

// A script value is reported at its own line, in the main file and in an included one.
TEST(ErrorOrigins, ScriptValuesWithoutAValue) {
  const std::string script = "#SCRIPT\nOK = 1\nV = 1 / 0\n#ENDSCRIPT\n";
  bench::TempDir dir;
  ExpectLogged(bench::Compile(dir, "#chip 16F84, 4\n" + script + "X = 1\n"),
               "prog.bas:4: Script value cannot be worked out (division by zero): V = 1 / 0", "main file");
  bench::TempDir other;
  other.Write("more.h", script);
  ExpectLogged(bench::Compile(other, "#chip 16F84, 4\n#include \"more.h\"\nX = 1\n"),
               "more.h:3: Script value cannot be worked out (division by zero): V = 1 / 0", "included");
}

// A statement split off a line, and the code a pass writes for a line, keep the line's
// origin; a message about the whole program has none.
TEST(ErrorOrigins, SplitStatementsAndWholeProgramMessages) {
  bench::TempDir dir;
  const bench::Compilation compiled =
      bench::Compile(dir, "#chip 16F84, 4\n\nX = 1: FROB Y: Z = 2\nFOR I = 1 TO 2\nNEXT\nWAIT 1 MS\nGOSUB AWAY\n");
  ExpectLogged(compiled, "prog.bas:3: Unknown command: FROB Y", "split");
  ExpectLogged(compiled, "prog.bas:7: GOSUB to a label that does not exist: AWAY in GOSUB AWAY", "gosub");
  bench::TempDir chipless;
  const bench::Compilation noChip = bench::Compile(chipless, "X = 1\n");
  EXPECT_NE(noChip.errorLog.find("\nNo #CHIP line in prog.bas: "), std::string::npos) << noChip.errorLog;
  bench::TempDir misspelt;
  const bench::Compilation unknownChip = bench::Compile(misspelt, "' first\n#chip 16F84X, 4\nX = 1\n");
  ExpectLogged(unknownChip, "prog.bas:2: Unknown chip 16F84X: no include file P16F84X.inc was found; did you mean 16F84, 16F84A or 16C84?",
               "unknown chip");
}

// The lines of a SUB keep their own lines when the routine joins the program; a missing
// #INCLUDE file is reported at the #INCLUDE line.
TEST(ErrorOrigins, SubroutineBodiesAndMissingIncludes) {
  bench::TempDir dir;
  dir.Write("lib/util.h", "' helpers\nSUB SHOW\nX = 1\nWAIT 5\nEND SUB\n");
  const bench::Compilation compiled = bench::Compile(
      dir, "#chip 16F84, 4\n#include \"lib/util.h\"\n#include \"lib/gone.h\"\nSHOW\n"
           "SUB LOCAL\nIF X > 1 THEN\nEND SUB\nLOCAL\n");
  ExpectLogged(compiled, "lib/util.h:4: Delay units not defined! Command:WAIT 5", "routine body");
  ExpectLogged(compiled, "prog.bas:6: No corresponding END IF for \"IF X > 1 THEN\"", "main file routine");
  EXPECT_NE(compiled.errorLog.find("\nprog.bas:3: Cannot read "), std::string::npos) << compiled.errorLog;
}

// A library routine's lines name the library file as lowlevel.dat lists it.
TEST(ErrorOrigins, LibraryRoutinesNameTheirFile) {
  bench::TempDir dir;  // its include folder is the data folder
  dir.Write("include/lowlevel.dat", "mylib.h\n");
  dir.Write("include/lowlevel/mylib.h", "' my library\nsub MyRoutine\nwait 5\nend sub\n");
  const bench::Compilation compiled = bench::Compile(dir, "#chip 16F84, 4\nX = 1\nMyRoutine\n");
  ExpectLogged(compiled, "mylib.h:3: Delay units not defined! Command:WAIT 5", "library");
}

// The main file is named as typed on the command line.
TEST(ErrorOrigins, TheMainFileIsNamedAsTyped) {
  bench::TempDir dir;
  const bench::Compilation compiled = bench::Compile(dir, "#chip 16F84, 4\nFROB\n", "My-Prog.bas");
  ExpectLogged(compiled, "My-Prog.bas:2: Unknown command: FROB", "typed name");
}

// Through every pass, the code compiled from a statement keeps the statement's line:
// the FOR's set-up and label, the NEXT's test and jump, the one-line IF's test, body
// and end label (ENDIF1 was the NEXT's, optimised away), the DO's label and the LOOP's
// jump, the bank selection for the DIR's register. The program end is the compiler's own.
TEST(LineOrigins, CompiledCodeKeepsTheLineOfItsStatement) {
  FrontEndFixture f;
  f.s.OutputFile = f.dir.File("prog.asm");
  f.WriteMain(
      "#chip 16F84, 4\n"       // 1
      "FOR I = 1 TO 3\n"       // 2
      "  X = X + 1\n"          // 3
      "NEXT\n"                 // 4
      "IF X > 2 THEN Y = 7\n"  // 5
      "DO\n"                   // 6
      "  X = X - 1\n"          // 7
      "LOOP\n"                 // 8
      "DIR PORTB OUT\n");      // 9
  CompileProgram(f.s);
  ASSERT_EQ(f.s.ErrorCount, 0) << f.s.ErrorMessages[1];
  const struct {
    const char* line;
    int origin;
  } kExpected[] = {{" clrf I", 2},        {"SysForLoop1", 2},        {" incf I,F", 2},
                   {" incf X,F", 3},      {" movlw 3", 4},           {" goto SysForLoop1", 4},
                   {" sublw 2", 5},       {" movlw 7", 5},           {" movwf Y", 5},
                   {"ENDIF2", 5},         {"SysDoLoop_S1", 6},       {" decf X,F", 7},
                   {" goto SysDoLoop_S1", 8}, {" banksel TRISB", 9}, {" movwf TRISB", 9},
                   {"BASPROGRAMEND", 0}};
  // The compiled program is the instruction list, each entry as printed.
  for (const auto& e : kExpected) {
    const Instruction* found = nullptr;
    for (const Instruction& entry : f.s.Program)
      if (!found && entry.text == FormatOutputLine(e.line)) found = &entry;
    ASSERT_NE(found, nullptr) << e.line;
    const LineOrigin origin = found->origin;
    EXPECT_EQ(origin.line, e.origin) << e.line;
    EXPECT_EQ(origin.file, e.origin == 0 ? 0 : 1) << e.line;
  }
}

}  // namespace
}  // namespace kestrel
