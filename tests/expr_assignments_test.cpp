/*
 * Runs whole source lines through CompileAssignments and compares the assembly text that replaces
 * them, line by line and character by character. Each test fills a CompilerState first, with
 * declared variables or with string and array table entries, because Assign appends the source and
 * runs the pass at once. What the pass leaves in that state is then checked: the program lines,
 * the variable table, the counters and the error messages. Variables that a test does not declare
 * are handled as bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/driver/state.h"
#include "compiler/passes.h"

#include "tests/expr_fixture.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

using test::Declare;

// ProgramLines is one-based and ProgramLineCount is the index of its last line, so the loop starts
// at 1 and includes the count itself.
Lines Program(const CompilerState& s) {
  Lines lines;
  for (int i = 1; i <= s.ProgramLineCount; i++) lines.push_back(s.ProgramLines[i]);
  return lines;
}

// The count is raised before the write, so the first line lands in slot 1. Lines are appended, not
// replaced: a second call on the same state would run the pass over the output of the first as
// well.
Lines Assign(CompilerState& s, const Lines& source) {
  for (const std::string& line : source) s.ProgramLines[++s.ProgramLineCount] = line;
  CompileAssignments(s);
  return Program(s);
}

// Counts exact matches, each comparison adding 0 or 1, so a test can tell an absent name from one
// that is entered more than once.
int Entries(const CompilerState& s, const std::string& name) {
  int n = 0;
  for (int i = 1; i <= s.Variables.Count(); i++) n += s.Variables.NameAt(i) == name;
  return n;
}

// With /O0 a word X = X + 1 is no increment: the sum goes through a temporary.
TEST(AssignmentGolden, WordIncrementIsASumWithoutOptimisation) {
  CompilerState s;
  s.Optimise = false;
  Declare(s, "SUM", "WORD");
  // The carry of the low sum must survive until btfsc: movwf changes no flag and clrf only Z, so C
  // still belongs to addwf. It is collected in the cleared SysTemp1_H before SUM_H is added, and
  // SUM itself is written only after both bytes are ready.
  EXPECT_EQ(Assign(s, {"SUM = SUM + 1"}),
            (Lines{" bcf STATUS, C", " movlw 1", " addwf SUM,W", " movwf SysTemp1", " clrf SysTemp1_H",
                   " btfsc STATUS,C", " incf SysTemp1_H,F", " movf SUM_H,W", " addwf SysTemp1_H,F",
                   " movf SysTemp1,W", " movwf SUM", " movf SysTemp1_H,W", " movwf SUM_H"}));
}

TEST(AssignmentGolden, WorkedExamples) {
  struct Case {
    const char* line;
    Lines lines;
  };
  // A plain constant stored in a word writes the high byte first, 300 being 1 * 256 + 44, while a
  // calculated result writes the low byte first, as 2*300 = 600 = 2 * 256 + 88 shows. A lone 0x1F
  // stays as written, but a bracketed (0x10) goes through the calculation and comes out as 16.
  // Only X+1 with the destination on the left becomes incf; 1+X is a normal sum.
  const Case cases[] = {
      {"X = 0", {" clrf X"}},
      {"X=0", {" clrf X"}},
      {"X = 5", {" movlw 5", " movwf X"}},
      {"X = 0x1F", {" movlw 0x1F", " movwf X"}},
      {"X = X+1", {" incf X,F"}},
      {"X = X - 1", {" decf X,F"}},
      {"X = 1+X", {" movlw 1", " movwf SysTemp1", " movf X,W", " addwf SysTemp1,W", " movwf X"}},
      {"C = A + B", {" movf B,W", " addwf A,W", " movwf C"}},
      {"A = A + B", {" movf B,W", " addwf A,F"}},
      {"B = A - B", {" movf B,W", " subwf A,W", " movwf B"}},
      {"B = AB + 1", {" movlw 1", " addwf AB,W", " movwf B"}},
      {"X = Y", {" movf Y,W", " movwf X"}},
      {"X = 2*3+1", {" movlw 7", " movwf X"}},
      {"X = (0x10)", {" movlw 16", " movwf X"}},
      {"X = A < 0x10",
       {" movf A,W", " movwf SysCalcTempA", " movlw 16", " movwf SysCalcTempB", " call SysCompLessThan",
        " movf SysCalcTempX,W", " movwf X"}},
      {"X = A AND B", {" movf A,W", " andwf B,W", " movwf X"}},
      {"SUM = 300", {" movlw 1", " movwf SUM_H", " movlw 44", " movwf SUM"}},
      {"SUM = 0x1234", {" movlw 18", " movwf SUM_H", " movlw 52", " movwf SUM"}},
      {"SUM = b'100000001'", {" movlw 1", " movwf SUM_H", " movlw 1", " movwf SUM"}},
      {"SUM = 5", {" clrf SUM_H", " movlw 5", " movwf SUM"}},
      {"SUM = V + 300",
       {" bcf STATUS, C", " movlw 44", " addwf V,W", " movwf SUM", " movf V_H,W", " btfsc STATUS,C",
        " incf V_H,W", " addlw 1", " movwf SUM_H"}},
      {"SUM = V", {" movf V,W", " movwf SUM", " movf V_H,W", " movwf SUM_H"}},
      {"SUM = B", {" movf B,W", " movwf SUM", " clrw", " movwf SUM_H"}},
      {"SUM = 2*300", {" movlw 88", " movwf SUM", " movlw 2", " movwf SUM_H"}},
      // a word X = X + 1 or X - 1 steps the low byte and, when it wraps, the high byte
      // (optimising, as here; /O0 below)
      {"SUM = SUM + 1", {" incf SUM,F", " btfsc STATUS,Z", " incf SUM_H,F"}},
      {"SUM = SUM - 1", {" movf SUM,W", " btfsc STATUS,Z", " decf SUM_H,F", " decf SUM,F"}},
      // the destination occurs in the expression after a longer name that contains it
      {"SUM = SUMX + SUM",
       {" bcf STATUS, C", " movf SUM,W", " addwf SUMX,W", " movwf SysTemp1", " movf SUM_H,W",
        " btfsc STATUS,C", " incf SUM_H,W", " addwf SUMX_H,W", " movwf SysTemp1_H", " movf SysTemp1,W",
        " movwf SUM", " movf SysTemp1_H,W", " movwf SUM_H"}},
      // a byte destination of a word expression: computed in 16 bits, low byte stored
      // by a power of two, a shift of both bytes (with optimisation on, as here)
      {"X = V / 4",
       {" movf V,W", " movwf SysTemp1", " movf V_H,W", " movwf SysTemp1_H", " bcf STATUS,C", " rrf SysTemp1_H,F",
        " rrf SysTemp1,F", " bcf STATUS,C", " rrf SysTemp1_H,F", " rrf SysTemp1,F", " movf SysTemp1,W", " movwf X"}},
      {"X = V / 5",
       {" movf V,W", " movwf SysCalcTempA", " movlw 5", " movwf SysCalcTempB", " movf V_H,W",
        " movwf SysCalcTempA_H", " movlw 0", " movwf SysCalcTempB_H", " call SysDivSub16",
        " movf SysCalcTempA_H,W", " movwf SysTemp1_H", " movf SysCalcTempA,W", " movwf X"}},
      {"X = V + 1",
       {" bcf STATUS, C", " movlw 1", " addwf V,W", " movwf SysTemp1", " movf V_H,W", " btfsc STATUS,C",
        " incf V_H,W", " movwf SysTemp1_H", " movf SysTemp1,W", " movwf X"}},
      {"X = V < 300",
       {" movf V,W", " movwf SysCalcTempA_H", " movf V_H,W", " movwf SysCalcTempA", " movlw 44",
        " movwf SysCalcTempB_H", " movlw 1", " movwf SysCalcTempB", " call SysCompLessThan16",
        " movf SysCalcTempX,W", " movwf X"}},
      // a truth value stored in a word fills both bytes
      {"SUM = A = B",
       {" movf A,W", " movwf SysCalcTempA", " movf B,W", " movwf SysCalcTempB", " clrf SysCalcTempA_H",
        " clrf SysCalcTempB_H", " call SysCompEqual16", " movf SysCalcTempX,W", " movwf SUM", " movwf SUM_H"}},
  };
  // A new state for each line makes the SysTemp numbers start at 1 again and keeps names
  // registered by one example out of the next.
  for (const Case& c : cases) {
    CompilerState s;
    Declare(s, "SUM", "WORD");
    Declare(s, "V", "WORD");
    Declare(s, "SUMX", "WORD");
    EXPECT_EQ(Assign(s, {c.line}), c.lines) << c.line;
    EXPECT_EQ(s.ErrorCount, 0) << c.line;
  }
}

TEST(AssignmentPass, RegistersAndCounts) {
  CompilerState s;
  Assign(s, {"X = 5", "Y = X + Z", "X = X + 1", "LOOP1", " movlw 3"});
  // The three assignments count, and neither the label LOOP1 nor the indented instruction does.
  EXPECT_EQ(s.FoundCount, 3);
  EXPECT_EQ(s.Variables.TypeAt(1).Text(), "BYTE");  // X registered as a byte by the constant form
  // Y and Z are never declared, so being used as a destination or as an operand must be enough to
  // enter them. One entry or more passes.
  for (const char* name : {"X", "Y", "Z"}) EXPECT_GE(Entries(s, name), 1) << name;
}

// The sum is stored straight into SUM and SUM_H, so no line uses the temporary. Neither of its
// bytes may then stay in the variable table.
TEST(AssignmentPass, WordResultTemporaryIsUnregistered) {
  CompilerState s;
  Declare(s, "SUM", "WORD");
  Declare(s, "V", "WORD");
  Assign(s, {"SUM = V + 300"});
  EXPECT_EQ(Entries(s, "SysTemp1"), 0);
  EXPECT_EQ(Entries(s, "SysTemp1_H"), 0);
}

// An equals sign alone does not make an assignment: the first line has one in its trailing
// comment, and the second is a comment that reads like an assignment. The third line shows that
// the pass did run.
TEST(AssignmentPass, InstructionAndCommentLinesAreLeftAlone) {
  CompilerState s;
  Lines source = {" retlw 61\t;=", "; X = 1", "X = 1"};
  Lines out = Assign(s, source);
  EXPECT_EQ(out, (Lines{" retlw 61\t;=", "; X = 1", " movlw 1", " movwf X"}));
}

TEST(AssignmentPass, BitAssignments) {
  struct Case {
    const char* line;
    Lines lines;
  };
  // Bits 8 to 15 of a word lie in its high byte, so SUM.9 is bit 9 - 8 = 1 of SUM_H. A value
  // copied to a bit gives 1 for anything but zero: X = 2 sets FLAGS.0, and for a word both bytes
  // are combined first, so 256 counts as well. Since bcf and bsf leave Z alone, exactly one of the
  // two runs.
  const Case cases[] = {
      {"PORTB.3 = 1", {" bsf PORTB,3"}},
      {"PORTB.3 = 0", {" bcf PORTB,3"}},
      {"SUM.9 = 1", {" bsf SUM_H,1"}},
      {"FLAGS.0 = X", {" movf X,W", " btfsc STATUS, Z", " bcf FLAGS,0", " btfss STATUS, Z", " bsf FLAGS,0"}},
      {"FLAGS.1 = SUM",
       {" movf SUM,W", " iorwf SUM_H,W", " btfsc STATUS, Z", " bcf FLAGS,1", " btfss STATUS, Z", " bsf FLAGS,1"}},
  };
  for (const Case& c : cases) {
    CompilerState s;
    Declare(s, "SUM", "WORD");
    EXPECT_EQ(Assign(s, {c.line}), c.lines) << c.line;
    EXPECT_EQ(s.ErrorCount, 0) << c.line;
  }
  // In turn: a bit that is not a number, a bit beyond 15, a calculation as destination and no
  // destination at all. Each must give one error, not a chain of them.
  for (const char* bad : {"PORTB.X = 1", "PORTB.16 = 1", "X+1 = 5", "= 5"}) {
    CompilerState s;
    Assign(s, {bad});
    EXPECT_EQ(s.ErrorCount, 1) << bad;
  }
}

TEST(AssignmentPass, IntegerAndLongConstantsFillEveryByte) {
  CompilerState s;
  Declare(s, "T", "INTEGER");
  Declare(s, "L", "LONG");
  // -2 is stored in two's complement, 65534 = 255 * 256 + 254. 65537 is 65536 + 1, so the four
  // bytes from the lowest up are 1, 0, 1, 0, in L, L_H, L_U and L_E, and the zero bytes are
  // cleared without loading W.
  EXPECT_EQ(Assign(s, {"T = -2", "L = 65537"}), (Lines{" movlw 254", " movwf T", " movlw 255", " movwf T_H",
                                                      " movlw 1", " movwf L", " clrf L_H", " movlw 1",
                                                      " movwf L_U", " clrf L_E"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

// The message repeats the whole source line, not just the part that failed, and messages are
// numbered from 1.
TEST(AssignmentPass, InvalidExpressionIsReported) {
  CompilerState s;
  Assign(s, {"X = -A"});
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "Invalid expression: X = -A");
}

TEST(StringCopy, DimArray) {
  // /O0 clears IRP first; optimised, IRP stays clear while every array lies below H'100'
  // and no line sets it.
  for (const bool optimise : {false, true}) {
    SCOPED_TRACE(optimise);
    CompilerState s;
    s.Optimise = optimise;
    s.StringTable[1] = "HELLO";
    s.StringCount = 1;
    s.ArrayCount = 1;
    // The columns of an array's row are its name, start address, size and kind. The address 45
    // comes back in the expected code as the value loaded into FSR.
    s.ArrayTable(1, 1) = "A";
    s.ArrayTable(1, 2) = "45";
    s.ArrayTable(1, 3) = "20";
    s.ArrayTable(1, 4) = "DIM";
    Lines out = Assign(s, {"A() = %STRING1%", "B = 1"});
    // The loop ends when StringPointer reaches 6, so it reads entries 0 to 5: six bytes for the
    // five characters of HELLO. The second source line shows that normal compiling goes on after
    // the copy.
    Lines expected = {" movlw 45",           " movwf FSR",        " clrf StringPointer",
                      "SysReadString1",   " call StringLookup1", " movwf INDF",       " incf StringPointer, F",
                      " incf FSR, F",     " movf StringPointer, W", " sublw 6",       " btfss STATUS, Z",
                      " goto SysReadString1", " movlw 1",         " movwf B"};
    if (!optimise) expected.insert(expected.begin(), " bcf STATUS, IRP");
    EXPECT_EQ(out, expected);
    EXPECT_EQ(s.StringReadCount, 1);
    EXPECT_EQ(s.ErrorCount, 0);
  }
}

// The name without brackets must give the same copy as S() does. The cleared IRP takes index 0
// here, which moves the address to index 1 and the loop label to index 4.
TEST(StringCopy, StringVariableWithoutBrackets) {
  CompilerState s;
  s.Optimise = false;  // the lines as /O0 writes them, IRP cleared first
  s.StringTable[1] = "HI";
  s.StringCount = 1;
  s.ArrayCount = 1;
  s.ArrayTable(1, 1) = "S";
  s.ArrayTable(1, 2) = "40";
  s.ArrayTable(1, 3) = "8";
  s.ArrayTable(1, 4) = "DIM";
  Lines out = Assign(s, {"S = %STRING1%"});
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[1], " movlw 40");
  EXPECT_EQ(out[4], "SysReadString1");
  EXPECT_EQ(s.ErrorCount, 0);
}

// FSR holds eight address bits and IRP supplies the ninth. HIGH at 300 = 256 + 44 therefore needs
// IRP set and 44 in FSR, both known while compiling. The SUB array has no fixed address, so its
// code takes both parts from SysAHandler when it runs.
TEST(StringCopy, HighArrayAndSubArray) {
  CompilerState s;
  s.StringTable[1] = "HI";
  s.StringTable[2] = "YO";
  s.StringCount = 2;
  s.ArrayCount = 2;
  s.ArrayTable(1, 1) = "HIGH";
  s.ArrayTable(1, 2) = "300";
  s.ArrayTable(1, 4) = "DIM";
  s.ArrayTable(2, 1) = "A";
  s.ArrayTable(2, 4) = "SUB";
  Lines out = Assign(s, {"HIGH() = %STRING1%", "A() = %STRING2%"});
  ASSERT_GE(out.size(), 20u);
  EXPECT_EQ(out[0], " bsf STATUS, IRP");
  EXPECT_EQ(out[1], " movlw 44");  // 300 AND 255
  EXPECT_EQ(out[4], "SysReadString1");
  // The second copy is found by its text, as its position depends on the length of the first. IRP
  // is cleared, then set only if bit 0 of the handler's high byte is 1, because btfsc skips the
  // next instruction when the bit is clear.
  auto sub = std::find(out.begin(), out.end(), " btfsc SysAHandler_H,0");
  ASSERT_NE(sub, out.end());
  EXPECT_EQ(*(sub - 1), " bcf STATUS, IRP");
  EXPECT_EQ(*(sub + 1), " bsf STATUS, IRP");
  EXPECT_EQ(*(sub + 2), " movf SysAHandler,W");
  EXPECT_EQ(*(sub + 3), " movwf FSR");
  // Each copy needs a loop label of its own, numbered by StringReadCount, or the two loops would
  // share one jump target.
  EXPECT_NE(std::find(out.begin(), out.end(), "SysReadString2"), out.end());
  EXPECT_EQ(s.StringReadCount, 2);
}

TEST(StringCopy, Errors) {
  CompilerState s;
  s.StringTable[1] = "TOO LONG FOR IT";
  s.StringCount = 1;
  Assign(s, {"NOPE() = %STRING1%"});
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1],
            "Array NOPE has not been declared. Please use DIM to declare the size of this array before using it!");
  EXPECT_EQ(s.SeriousError, 1);

  // A second state starts the error count again. The string has 15 characters, while an array of
  // size 8 takes 7, one byte being needed besides the characters.
  CompilerState t;
  t.StringTable[1] = "TOO LONG FOR IT";
  t.StringCount = 1;
  t.ArrayCount = 1;
  t.ArrayTable(1, 1) = "S";
  t.ArrayTable(1, 2) = "40";
  t.ArrayTable(1, 3) = "8";
  t.ArrayTable(1, 4) = "DIM";
  Assign(t, {"S() = %STRING1%"});
  ASSERT_EQ(t.ErrorCount, 1);
  EXPECT_EQ(t.ErrorMessages[1], "String \"TOO LONG FOR IT\" is too long for S (at most 7 characters)");
}

}  // namespace
}  // namespace kestrel
