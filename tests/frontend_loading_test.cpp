/*
 * Checks how source files become the lines the later passes work on. Load writes a main file, has
 * FindSourceFiles build the file table and LoadSourceFiles read the files in that table's order.
 * Main-program lines then stand in ProgramLines, the bodies of subs in SubroutineLines with a row
 * in Subroutines giving each one's range, and string literals in StringTable. The expected lists
 * are therefore the exact spelling later passes see: upper case, one statement to a line, with
 * some operators and words recoded.
 */
#include <gtest/gtest.h>

#include "compiler/driver/files.h"
#include "compiler/expr/instructions.h"
#include "compiler/passes.h"
#include "tests/frontend_fixture.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

class Loading : public ::testing::Test {
 protected:
  // Meant for one call per test, as the lines, strings and errors of the state are not cleared
  // between loads.
  void Load(const std::string& source) {
    f.WriteMain(source);
    FindSourceFiles(f.s);
    LoadSourceFiles(f.s);
  }
  FrontEndFixture f;
};

TEST_F(Loading, WorkedExampleRowByRow) {
  Load(
      "' Blink the LED\r\n"
      "#chip 16F84, 4\r\n"
      "#define LED PORTB.0\r\n"
      "Main:\r\n"
      "\tset LED on : wait 1 s ; lights\r\n"
      "if PORTA.0 <> 0 then goto Main\r\n"
      "Text$ = \"Hello\"\r\n"
      "sub Flash(N)\r\n"
      "pulseout LED, N\r\n"
      "end sub\r\n");
  // Comments are gone, the colon has split SET from WAIT, and the one-line IF has become a block
  // with its own END IF. The literal is replaced by its number in the string table, which keeps
  // "Hello" out of the change to upper case.
  EXPECT_EQ(f.Program(), (Lines{"#CHIP 16F84, 4", "#DEFINE LED PORTB.0': 1", "MAIN:", "SET LED ON",
                                "WAIT 1 S", "IF PORTA.0 ~ 0 THEN", "GOTO MAIN", "END IF",
                                "TEXT() = %STRING1%"}));
  EXPECT_EQ(f.s.StringCount, 1);
  EXPECT_EQ(f.s.StringTable[1], "Hello");
  ASSERT_EQ(f.s.Subroutines.Count(), 1);
  EXPECT_EQ(f.s.Subroutines.At(1).declaration, "FLASH(N)");
  // First and last are line numbers in the subroutine store, counted from 1. The SUB and END SUB
  // lines are not stored, so a body of one line has 1 and 1.
  EXPECT_EQ(f.s.Subroutines.At(1).first, 1);
  EXPECT_EQ(f.s.Subroutines.At(1).last, 1);
  EXPECT_EQ(f.s.Subroutines.At(1).file, 1);
  EXPECT_EQ(f.SubroutineStore(), (Lines{"PULSEOUT LED, N"}));
  EXPECT_TRUE(f.Errors().empty());
}

TEST_F(Loading, LinefeedOnlyFilesLoadTheSame) {
  Load("x = 1\ny = 2\n\nz = 3");
  // The blank line is dropped, and the last line counts although no linefeed ends it.
  EXPECT_EQ(f.Program(), (Lines{"X = 1", "Y = 2", "Z = 3"}));
}

TEST_F(Loading, StringLiterals) {
  Load(
      "A$ = \"Mixed Case\"\n"
      "A$ = \"One\": B$ = \"Two\"\n"
      "PRINT \"a\", \"b\"\n"
      "C$ = \"Same\"\n"
      "D$ = \"Same\"\n"
      "E$ = \"no end\n"
      "F$ = \"\"\n");
  // PRINT holds two literals in one statement: the first moves to the table, the second stays in
  // the line as written and takes no number, so C$ gets 5.
  EXPECT_EQ(f.Program(), (Lines{"A() = %STRING1%", "A() = %STRING2%", "B() = %STRING3%",
                                "PRINT %STRING4%, \"b\"", "C() = %STRING5%", "D() = %STRING6%",
                                "E() = %STRING7%", "F() = %STRING8%"}));
  // Every literal keeps its letter case, also the second of a line; equal literals are not shared.
  const Lines table = {"Mixed Case", "One", "Two", "a", "Same", "Same", "no end", ""};
  // Stops the test on a wrong count, since the loop reads eight rows. The table counts from 1 and
  // the expected list from 0.
  ASSERT_EQ(f.s.StringCount, 8);
  for (int n = 1; n <= 8; n++) EXPECT_EQ(f.s.StringTable[n], table[n - 1]) << n;
}

TEST_F(Loading, CommentsAndBinaryNumbers) {
  Load(
      "; a comment\n"
      "   ' indented comment\n"
      "\t; tab comment\n"
      "REM remark\n"
      "rem\n"
      "REMAINDER = 1\n"
      "PORTB = B'00001111' 'pins\n"
      "PORTB = b'0101' ; set\n"
      "X = 5 ' five\n"
      "Y = 6 ; six\n"
      "#include \"missing.h\"\n"
      "Z = 7   \n");
  // A quote directly after B with binary digits belongs to the number, so the comment begins at
  // the next quote. The #INCLUDE line leaves nothing in the program.
  EXPECT_EQ(f.Program(), (Lines{"REMAINDER = 1", "PORTB = B'00001111'", "PORTB = B'0101'", "X = 5",
                                "Y = 6", "Z = 7"}));
}

TEST_F(Loading, CommentBeginsAtTheFirstQuoteOutsideABinaryNumber) {
  Load(
      "X = B'0001' + B'0010'\n"
      "X = b'1' + b'10' ' two 'quotes' b'11'\n"
      "X = BB'01' the B of BB begins no number\n"
      "X = B'0102' 2 is no binary digit\n"
      "X = B'' empty\n"
      "X = 1: REM a remark\n"
      "X = 2: REMAINDER = 3\n"
      "DIFF = STRENGTHEN + 1\n");
  // Where the quotes do not enclose a proper binary number, the first one begins a comment:
  // B'0102' and B'' both leave just the B. REM opens a remark after a colon too, but REMAINDER is
  // a name.
  EXPECT_EQ(f.Program(), (Lines{"X = B'0001' + B'0010'", "X = B'1' + B'10'", "X = BB", "X = B",
                                "X = B", "X = 1", "X = 2", "REMAINDER = 3", "DIFF = STRENGTHEN + 1"}));
}

TEST_F(Loading, ColonsSplitStatementsOutsideStrings) {
  Load(
      "x = 1: y = 2 :z = 3\n"
      "Label:\n"
      "A$ = \"a:b\"\n"
      "B$ = \"x\": C$ = \"p:q\": D = 1\n"
      "x = 1: MOVWF Y\n"
      "x = 1:: y = 2\n");
  // The colons inside strings split nothing, since their text is in the table, and the empty
  // statement between two colons is dropped. The MOVWF after a colon comes out without the leading
  // space that marks an assembler line.
  EXPECT_EQ(f.Program(), (Lines{"X = 1", "Y = 2", "Z = 3", "LABEL:", "A() = %STRING1%",
                                "B() = %STRING2%", "C() = %STRING3%", "D = 1", "X = 1", "MOVWF Y",
                                "X = 1", "Y = 2"}));
  EXPECT_EQ(f.s.StringTable[1], "a:b");
  EXPECT_EQ(f.s.StringTable[3], "p:q");
}

TEST_F(Loading, LongLinesSplitIntoEveryStatement) {
  // Builds 200 statements and a last one on a single line, so a fixed limit on the parts of a line
  // would show as a count below 201.
  std::string line;
  for (int n = 1; n <= 200; n++) line += "x=" + std::to_string(n) + ":";
  Load(line + "y=0\n");
  ASSERT_EQ(f.s.ProgramLineCount, 201);
  EXPECT_EQ(f.s.ProgramLines[200], "X=200");
  EXPECT_EQ(f.s.ProgramLines[201], "Y=0");
}

TEST_F(Loading, SingleLineIfAndOperators) {
  Load(
      "if a = 1 then b = 2: c = 3\n"
      "if a > 1 then\n"
      "end if\n"
      "if a <> 1 and b <> 2 then x = 1\n"
      "x = a => b\n"
      "x = a >= b\n"
      "x = a =< b\n"
      "x = a <= b\n"
      "x = a < b\n"
      "if iffy = thence then x = 1\n"
      "if a = 1 then: b = 2: end if\n");
  // Everything after THEN on the line belongs to the IF, so C = 3 stands before the END IF. A line
  // that brings its own END IF gets no second one. Both spellings of "not less" become } and both
  // of "not greater" {, one character each. IFFY and THENCE are left alone, as they only contain
  // the keywords.
  EXPECT_EQ(f.Program(), (Lines{"IF A = 1 THEN", "B = 2", "C = 3", "END IF", "IF A > 1 THEN", "END IF",
                                "IF A ~ 1 AND B ~ 2 THEN", "X = 1", "END IF", "X = A } B",
                                "X = A } B", "X = A { B", "X = A { B", "X = A < B",
                                "IF IFFY = THENCE THEN", "X = 1", "END IF", "IF A = 1 THEN", "B = 2", "END IF"}));
}

// The one-line IF with ELSE becomes a block with its ELSE; an IF after THEN takes the
// ELSE that follows it and closes before the outer ELSE. ELSEIF is ELSE IF, ENDIF is END
// IF, "ELSE statement" is ELSE and the statement. The shifts are coded as "[" and "]",
// except in an assembler line.
TEST_F(Loading, ElseShiftsAndOtherSpellings) {
  Load(
      "if k = 1 then x = 2 else x = 3\n"
      "if a then if b then x = 5 else x = 6\n"
      "if a then if b then x = 5 else x = 6 else x = 7\n"
      "if a then x = 1 elseif b then x = 2 else x = 3\n"
      "if a then\n"
      "elseif b then x = 4\n"
      "else x = 5\n"
      "endif\n"
      "y = x << 2 + (z >> n)\n"
      "movlw 1 << 3\n");
  // In a one-line IF, ELSEIF becomes an ELSE with a nested IF, so two END IF lines follow. In the
  // written block it stays one ELSE IF line and shares the block's single END IF.
  EXPECT_EQ(f.Program(),
            (Lines{"IF K = 1 THEN", "X = 2", "ELSE", "X = 3", "END IF",
                   "IF A THEN", "IF B THEN", "X = 5", "ELSE", "X = 6", "END IF", "END IF",
                   "IF A THEN", "IF B THEN", "X = 5", "ELSE", "X = 6", "END IF", "ELSE", "X = 7", "END IF",
                   "IF A THEN", "X = 1", "ELSE", "IF B THEN", "X = 2", "ELSE", "X = 3", "END IF", "END IF",
                   "IF A THEN", "ELSE IF B THEN", "X = 4", "ELSE", "X = 5", "END IF",
                   "Y = X [ 2 + (Z ] N)", " movlw 1 << 3"}));
}

TEST_F(Loading, FunctionWhileWendAndDollarRewriting) {
  Load(
      "let x = 1\n"
      "function Add(A, B)\n"
      "Add = A + B\n"
      "exit function\n"
      "end function\n"
      "while x < 5\n"
      "x = x + 1\n"
      "wend\n"
      "Name$ = Other$\n");
  EXPECT_EQ(f.Program(), (Lines{"X = 1", "DO WHILE X < 5", "X = X + 1", "LOOP", "NAME() = OTHER()"}));
  ASSERT_EQ(f.s.Subroutines.Count(), 1);
  // The declaration gets the prefix FN_ but the assignment in the body keeps the plain name ADD.
  // EXIT FUNCTION becomes EXIT SUB, so a function's body leaves the way a sub's does.
  EXPECT_EQ(f.s.Subroutines.At(1).declaration, "FN_ADD(A, B)");
  EXPECT_EQ(f.SubroutineStore(), (Lines{"ADD = A + B", "EXIT SUB"}));
}

TEST_F(Loading, SubBookkeepingAndItsErrors) {
  f.dir.Write("second.h", "sub Unclosed\nx = 2\n");
  Load(
      "#include \"second.h\"\n"
      "sub One: x = 1\n"
      "a = 1\n"
      "sub Two\n"
      "b = 1\n"
      "c = 1\n"
      "end sub\n"
      "main = 1\n");
  // A SUB line opens a new row even while the sub before it is still open. That one keeps last at
  // 0, the sign of a missing END SUB, and the store's lines run on: ONE starts at 1, TWO has 2 to
  // 3, UNCLOSED starts at 4.
  ASSERT_EQ(f.s.Subroutines.Count(), 3);
  // A SUB line is not split: its colon stays in the name.
  EXPECT_EQ(f.s.Subroutines.At(1).declaration, "ONE: X = 1");
  EXPECT_EQ(f.s.Subroutines.At(1).first, 1);
  EXPECT_EQ(f.s.Subroutines.At(1).last, 0);
  EXPECT_EQ(f.s.Subroutines.At(2).declaration, "TWO");
  EXPECT_EQ(f.s.Subroutines.At(2).first, 2);
  EXPECT_EQ(f.s.Subroutines.At(2).last, 3);
  EXPECT_EQ(f.s.Subroutines.At(3).declaration, "UNCLOSED");
  EXPECT_EQ(f.s.Subroutines.At(3).first, 4);
  EXPECT_EQ(f.s.Subroutines.At(3).last, 0);
  EXPECT_EQ(f.s.Subroutines.At(3).file, 2);
  EXPECT_EQ(f.SubroutineStore(), (Lines{"A = 1", "B = 1", "C = 1", "X = 2"}));
  EXPECT_EQ(f.Program(), (Lines{"MAIN = 1"}));
  // Each at its SUB line: the main file by its path as given, the included file as the
  // #INCLUDE names it.
  EXPECT_EQ(f.Errors(), (Lines{f.s.SourceFile + ":2: Subroutine ONE: X = 1 does not have a corresponding END SUB",
                               "second.h:1: Subroutine UNCLOSED does not have a corresponding END SUB"}));
}

TEST_F(Loading, EndSubWithoutSubOverwritesTheLastRow) {
  Load("sub A\nx = 1\nend sub\ny = 2\nend sub\n");
  // The store still holds one line at the second END SUB, because Y = 2 went to the program, so
  // the row's last line reads 1 as before.
  EXPECT_EQ(f.s.Subroutines.At(1).last, 1);
  EXPECT_EQ(f.Program(), (Lines{"Y = 2"}));
  EXPECT_TRUE(f.Errors().empty());
}

TEST_F(Loading, DirectivesAndDimGoToTheProgramEvenInsideASub) {
  Load(
      "sub Setup\n"
      "dim A as byte: x = 1\n"
      "#osc XT_OSC\n"
      "#config WDT_OFF\n"
      "#define SPEED 3\n"
      "#chip 16F628, 4\n"
      "#int on\n"
      "#ram 64\n"
      "#startup InitThings\n"
      "end sub\n");
  // Of the directives in the sub only #OSC, #CONFIG and #DEFINE move to the program. #CHIP, #INT
  // and #RAM stay with the sub's lines, which ReadDirectives does not look at.
  EXPECT_EQ(f.Program(), (Lines{"DIM A AS BYTE", "#OSC XT_OSC", "#CONFIG WDT_OFF", "#DEFINE SPEED 3': 1"}));
  EXPECT_EQ(f.SubroutineStore(), (Lines{"X = 1", "#CHIP 16F628, 4", "#INT ON", "#RAM 64"}));
  // #STARTUP is in neither list: the name it gives is kept in the second column of its file's row,
  // after a semicolon.
  EXPECT_EQ(f.s.SourceFiles(1, 2), ";INITTHINGS");
}

TEST_F(Loading, DefinesAndDeclarationsOfASubTakeItsOpenIfdefBlocksToTheProgram) {
  Load(
      "sub Setup\n"
      "#ifdef DEBUG\n"
      "#ifdef CHIPNAME 16F84\n"
      "#define SPEED 3\n"
      "#define SLOW 1\n"
      "#endif\n"
      "dim A as byte\n"
      "#define RATE 4\n"
      "#endif\n"
      "x = 1\n"
      "#ifdef TRACE\n"
      "#define LOUD 1\n"
      "end sub\n"
      "#define AFTER 2\n");
  // A moved line has to stay under the same conditions, so the #IFDEF lines open around SPEED are
  // copied ahead of it. SLOW needs no further copy, and after the inner #ENDIF only DEBUG still
  // surrounds A and RATE. TRACE is open when the sub ends, so the program's copy gets an #ENDIF
  // there; without it AFTER would depend on TRACE.
  EXPECT_EQ(f.Program(), (Lines{"#IFDEF DEBUG", "#IFDEF CHIPNAME 16F84", "#DEFINE SPEED 3': 1", "#DEFINE SLOW 1': 1",
                                "#ENDIF", "DIM A AS BYTE", "#DEFINE RATE 4': 1", "#ENDIF",
                                "#IFDEF TRACE", "#DEFINE LOUD 1': 1", "#ENDIF", "#DEFINE AFTER 2': 1"}));
  // The sub keeps its own conditional lines as well, because they also govern statements that do
  // not move.
  EXPECT_EQ(f.SubroutineStore(), (Lines{"#IFDEF DEBUG", "#IFDEF CHIPNAME 16F84", "#ENDIF", "#ENDIF", "X = 1",
                                        "#IFDEF TRACE"}));
}

TEST_F(Loading, DefineLinesAreNotSplitAndCarryTheirFileNumber) {
  f.dir.Write("defs.h", "#define TWO 1: 2\n");
  Load("#include \"defs.h\"\n#define ONE 1\n#define FLAG\n");
  // The mark at the end of each line is the file's number in the table, which ReadDirectives later
  // stores with the constant. TWO keeps "1: 2" as its value, since the colon in a define separates
  // nothing.
  EXPECT_EQ(f.Program(), (Lines{"#DEFINE ONE 1': 1", "#DEFINE FLAG': 1", "#DEFINE TWO 1: 2': 2"}));
}

TEST_F(Loading, AssemblerLinesAreMarkedBeforeRewriting) {
  Load("movlw 5\nMOVWF  PORTB\nbsf STATUS, RP0\nnop\nreturn\ncaller = 5\n");
  // The leading space marks an assembler line. Its mnemonic is in lower case, the operands and
  // inner spacing stay as they were, and a bare RETURN is left as a BASIC statement.
  EXPECT_EQ(f.Program(), (Lines{" movlw 5", " movwf  PORTB", " bsf STATUS, RP0", " nop", "RETURN",
                                "CALLER = 5"}));
}

TEST_F(Loading, FilesLoadInTableOrderAndMissingOnesAreSkipped) {
  f.dir.Write("include/lowlevel.dat", "lib.h\n");
  f.dir.Write("include/lowlevel/lib.h", "sub SysLib\nlib = 1\nend sub\n");
  f.dir.Write("inc.h", "inc = 1\n");
  Load("#include \"inc.h\"\n#include \"gone.h\"\nmain = 1\n");
  // The table holds the main file, INC.H, the missing GONE.H and the library, in that order. The
  // missing file keeps its row, which is why SysLib belongs to file 4 and not 3.
  EXPECT_EQ(f.s.SourceFileCount, 4);
  EXPECT_EQ(f.Program(), (Lines{"MAIN = 1", "INC = 1"}));
  EXPECT_EQ(f.s.Subroutines.At(1).file, 4);
  EXPECT_EQ(f.Errors(), (Lines{f.s.SourceFile + ":2: Cannot read " + kestrel::JoinPath(f.dir.path(), "GONE.H")}));
}

TEST_F(Loading, VerboseProgress) {
  f.Verbose();
  f.dir.Write("inc.h", "inc = 1\n");
  f.WriteMain("#include \"inc.h\"\n");
  FindSourceFiles(f.s);
  // The earlier pass has already written its own report, which is cut off the comparison by this
  // length.
  const size_t before = f.Output().size();
  LoadSourceFiles(f.s);
  // Loading leaves its progress line open, so the test ends it to have a complete line to compare.
  f.s.console.EndLine();
  std::string expected = "     Loading source files ...";
  expected += std::string(59 - expected.size(), ' ') + "100% \n";  // the figure at column 60
  EXPECT_EQ(f.Output().substr(before), expected);
}

TEST(MarkAsmInstruction, RecognisesTheFirstWordOnly) {
  struct Case { const char* line; const char* marked; };
  // The whole first word has to match, so MOVLWX and CALLER stay as they are. RETURN counts as an
  // instruction only with an operand, and GOTO is left to the BASIC statement. Mnemonics are known
  // in upper case only: the last line, already in lower case, gets no mark.
  const Case cases[] = {
      {"MOVLW 5", " movlw 5"}, {"BSF STATUS,RP0", " bsf STATUS,RP0"}, {"MOVWF PORTB", " movwf PORTB"},
      {"MOVLW  5", " movlw  5"}, {"CALLER = 5", "CALLER = 5"}, {"MOVLWX 5", "MOVLWX 5"},
      {"GOTO MAIN", "GOTO MAIN"}, {"RETURN", "RETURN"}, {"RETURN 5", " return 5"},
      {"NOP", " nop"}, {"CLRW", " clrw"}, {"CLRWDT", " clrwdt"}, {"RETFIE", " retfie"},
      {"SLEEP", " sleep"}, {"SLEEPY", "SLEEPY"}, {"DECFSZ X, F", " decfsz X, F"},
      {"DECF X, F", " decf X, F"}, {"RETLW 0", " retlw 0"}, {"XORLW 1", " xorlw 1"},
      {"CALL SUB", " call SUB"}, {"", ""}, {"movlw 5", "movlw 5"},
  };
  CompilerState s;
  for (const Case& c : cases) {
    std::string line = c.line;
    MarkAsmInstruction(s, line);
    EXPECT_EQ(line, c.marked) << c.line;
  }
}

}  // namespace
}  // namespace kestrel
