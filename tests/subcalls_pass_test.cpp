// The subroutine parameter pass on hand-built compiler states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/driver/state.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

// Each test starts with a fresh state, but Run calls within one test share it. Program lines are
// replaced on each Run, while variables, arrays and errors pile up, so later expectations in a
// test include what earlier calls left behind.
class SubCalls : public ::testing::Test {
 protected:
  void Declare(const std::string& sub) {
    s.Subroutines.Declare(sub);
  }
  // The marker picks the kind of row: "SUB" makes an array parameter, anything else a declared
  // array of size 10. The address is written into the row by hand, since no pass that hands out
  // RAM runs here.
  void AddArray(const std::string& name, const std::string& address, const std::string& marker = "DIM") {
    const int row = marker == "SUB" ? s.Arrays.AddParameter(name, {}) : s.Arrays.AddDeclared(name, 10, {});
    s.Arrays.Edit(row).address = kestrel::ValInt(address);
  }
  void AddVariable(const std::string& name, const std::string& type) {
    s.Variables.Append(name, kestrel::VarType::Parse(type));
  }
  // Lines are stored from index 1. The pass may add lines around a call, so the count is read
  // again afterwards instead of using the size of the input.
  Lines Run(const Lines& lines) {
    s.ProgramLineCount = 0;
    for (const std::string& line : lines) s.ProgramLines[++s.ProgramLineCount] = line;
    SetSubroutineParameters(s);
    Lines out;
    for (int i = 1; i <= s.ProgramLineCount; i++) out.push_back(s.ProgramLines[i]);
    return out;
  }
  Lines Errors() const {
    Lines errors;
    for (int i = 1; i <= s.ErrorCount; i++) errors.push_back(s.ErrorMessages[i]);
    return errors;
  }
  // Counts the rows with exactly this name, so a variable that was declared twice shows up as 2.
  int Occurrences(const std::string& name) const {
    int n = 0;
    for (int i = 1; i <= s.Variables.Count(); i++) n += s.Variables.NameAt(i) == name;
    return n;
  }
  // "(absent)" means there is no such row. An empty result means the row exists but its type has
  // no text, as for the LEN_H half of a word.
  std::string TypeOf(const std::string& name) const {
    for (int i = 1; i <= s.Variables.Count(); i++)
      if (s.Variables.NameAt(i) == name) return s.Variables.TypeAt(i).Text();
    return "(absent)";
  }
  CompilerState s;
};

// X is a variable and gets its value back after the call; the constant 5 does not. The word
// parameter also declares its high byte LEN_H and raises the word flag. The blank that stood
// before the arguments stays on the call line.
TEST_F(SubCalls, ValueAndWordParametersWithCopyBack) {
  Declare("SHOWNUM(VALUE, LEN AS WORD)");
  EXPECT_EQ(Run({" call SHOWNUM X, 5"}), (Lines{"VALUE = X", "LEN = 5", " call SHOWNUM ", "X = VALUE"}));
  EXPECT_EQ(TypeOf("LEN"), "WORD");
  EXPECT_EQ(TypeOf("LEN_H"), "");
  EXPECT_EQ(s.UsesWordVariables, 1);
  EXPECT_EQ(s.ErrorCount, 0);
}

// Brackets go together with the arguments, but a blank before them is kept, which is the one
// difference between the two results.
TEST_F(SubCalls, CallsWrittenWithBrackets) {
  Declare("SHOWNUM(VALUE, LEN AS WORD)");
  EXPECT_EQ(Run({" call SHOWNUM(X, 5)"}), (Lines{"VALUE = X", "LEN = 5", " call SHOWNUM", "X = VALUE"}));
  EXPECT_EQ(Run({" call SHOWNUM (X, 5)"}), (Lines{"VALUE = X", "LEN = 5", " call SHOWNUM ", "X = VALUE"}));
}

// The marker works behind the list and inside it, and is not taken as part of the name VALUE. The
// state is replaced for each form so that LEN has to be declared anew.
TEST_F(SubCalls, NoCopyBackMarker) {
  for (const char* declaration : {"SHOWNUM(VALUE, LEN AS WORD) #NR", "SHOWNUM(#NR VALUE, LEN AS WORD)"}) {
    s = CompilerState();
    Declare(declaration);
    EXPECT_EQ(Run({" call SHOWNUM X, 5"}), (Lines{"VALUE = X", "LEN = 5", " call SHOWNUM "})) << declaration;
    EXPECT_EQ(TypeOf("LEN"), "WORD") << declaration;
  }
}

// Numbers, signed and hex ones included, and expressions are not copied back. COLOR holds the
// letters OR and BUF(I+1) holds a plus sign, yet both are places that can be written, so a plain
// search for operators in the text would get them wrong.
TEST_F(SubCalls, OnlyPlainVariablesAreCopiedBack) {
  Declare("SHOW(A)");
  AddArray("BUF", "101");
  struct Case {
    const char* argument;
    bool copied;
  };
  const Case cases[] = {{"7", false},        {"X+1", false},      {"-3", false},     {"0x1F", false},
                        {"A AND B", false},  {"X", true},         {"COLOR", true},   {"BUF(I+1)", true},
                        {"PORTB.0", true}};
  for (const Case& c : cases) {
    Lines expected = {std::string("A = ") + c.argument, " call SHOW "};
    if (c.copied) expected.push_back(std::string(c.argument) + " = A");
    EXPECT_EQ(Run({std::string(" call SHOW ") + c.argument}), expected) << c.argument;
  }
}

// Loads run from the first parameter to the last, copies back from the last to the first. The
// copies must stand directly behind the call, before Z = 1, so that the following line sees the
// new values.
TEST_F(SubCalls, CopyBackLinesInReverseOrder) {
  Declare("SWAP(A, B)");
  EXPECT_EQ(Run({" call SWAP X, Y", "Z = 1"}),
            (Lines{"A = X", "B = Y", " call SWAP ", "Y = B", "X = A", "Z = 1"}));
}

// An array is passed by address: the low byte goes into SysBUFHandler and bit 8 into bit 0 of
// SysBUFHandler_H. Address 32 is below 256, so that bit is cleared.
TEST_F(SubCalls, ArrayParameterLoadsHandler) {
  Declare("FILL(BUF(), N)");
  AddArray("DATA", "32");
  EXPECT_EQ(Run({" call FILL DATA(), 10"}),
            (Lines{" movlw 32", " movwf SysBUFHandler", " bcf SysBUFHandler_H,0", "N = 10", " call FILL "}));
  // Row 1 is DATA; the pass itself added BUF as row 2, marked as a parameter, along with one
  // variable for each handler byte.
  ASSERT_EQ(s.Arrays.Count(), 2);
  EXPECT_EQ(s.Arrays.At(2).name, "BUF");
  EXPECT_EQ(s.Arrays.At(2).parameter, true);
  EXPECT_EQ(Occurrences("SysBUFHandler"), 1);
  EXPECT_EQ(Occurrences("SysBUFHandler_H"), 1);

  // A second call with another array: one row for BUF, the upper-bank bit set.
  AddArray("HIGHDATA", "300");
  // 300 is 256 + 44, so 44 is the low byte and the bit is set. The count of 3 is DATA, BUF and
  // HIGHDATA.
  EXPECT_EQ(Run({" call FILL HIGHDATA(), 3"}),
            (Lines{" movlw 44", " movwf SysBUFHandler", " bsf SysBUFHandler_H,0", "N = 3", " call FILL "}));
  EXPECT_EQ(s.Arrays.Count(), 3);
}

// P is itself a parameter, so its address is known only while the program runs. Both handler bytes
// are therefore copied through W instead of being loaded as constants.
TEST_F(SubCalls, ArrayParameterHandedOnFromAnotherParameter) {
  Declare("INNER(Q())");
  AddArray("P", "", "SUB");
  EXPECT_EQ(Run({" call INNER P()"}),
            (Lines{" movf SysPHandler,W", " movwf SysQHandler", " movf SysPHandler_H,W", " movwf SysQHandler_H",
                   " call INNER "}));
}

// The constant is first assigned to SYSTEMPARRAY, whose address 80 is then passed like that of any
// array. The assignment has to come first, or the routine would read old contents.
TEST_F(SubCalls, StringConstantGoesThroughSystemArray) {
  Declare("SHOWTEXT(T())");
  AddArray("SYSTEMPARRAY", "80");
  EXPECT_EQ(Run({" call SHOWTEXT %STRING1%"}),
            (Lines{"SYSTEMPARRAY()=%STRING1%", " movlw 80", " movwf SysTHandler", " bcf SysTHandler_H,0",
                   " call SHOWTEXT "}));
  EXPECT_EQ(s.ErrorCount, 0);
}

// A rejected argument yields no load line, but the call still loses its argument text. The three
// runs share one state, so their messages collect in order.
TEST_F(SubCalls, ArgumentsWithoutAnAddressAreReported) {
  Declare("SHOWTEXT(T())");
  Declare("SHOW(N)");
  EXPECT_EQ(Run({" call SHOWTEXT NOSUCH()"}), (Lines{" call SHOWTEXT "}));
  EXPECT_EQ(Run({" call SHOW %STRING1%"}), (Lines{" call SHOW "}));
  AddArray("BUF", "101");
  EXPECT_EQ(Run({" call SHOW BUF()"}), (Lines{" call SHOW "}));
  EXPECT_EQ(Errors(), (Lines{
      "Array NOSUCH has not been declared. Please use DIM to declare the size of this array before using it!",
      "A string constant cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)",
      "The array BUF() cannot be passed to the parameter N of SHOW, which is not an array. Correct syntax: SHOW(N)"}));
}

// The call stays, with its argument put in brackets, and the message quotes that rewritten line
// with its leading blank. LEN stays absent because a call with a wrong count declares no
// parameters.
TEST_F(SubCalls, WrongNumberOfParametersLeavesCall) {
  Declare("SHOWNUM(VALUE, LEN AS WORD)");
  EXPECT_EQ(Run({" call SHOWNUM X"}), (Lines{" call SHOWNUM (X)"}));
  EXPECT_EQ(Errors(), (Lines{"Incorrect number of parameters:  call SHOWNUM (X). Correct syntax: "
                             "SHOWNUM(VALUE, LEN AS WORD)"}));
  EXPECT_EQ(TypeOf("LEN"), "(absent)");
}

// RESET is declared with empty brackets, so RESET() is accepted and loses them. INIT has no list
// and SETUP needs one argument, so empty brackets are an error for both and their lines stay
// unchanged.
TEST_F(SubCalls, CallsWithoutParameters) {
  Declare("INIT");
  Declare("RESET()");
  Declare("SETUP(A)");
  EXPECT_EQ(Run({" call INIT"}), (Lines{" call INIT"}));
  EXPECT_EQ(Run({" call RESET()"}), (Lines{" call RESET"}));
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_EQ(Run({" call INIT()"}), (Lines{" call INIT()"}));
  EXPECT_EQ(Run({" call SETUP()"}), (Lines{" call SETUP()"}));
  EXPECT_EQ(Errors(), (Lines{"Incorrect number of parameters:  call INIT(). Correct syntax: INIT",
                             "Incorrect number of parameters:  call SETUP(). Correct syntax: SETUP(A)"}));
}

// Both calls load MASK, but only the first may declare it and MASK_H; otherwise the second would
// report a duplicate.
TEST_F(SubCalls, WordParameterDeclaredOnce) {
  Declare("BEEP(MASK AS WORD)");
  EXPECT_EQ(Run({" call BEEP 1", " call BEEP X"}),
            (Lines{"MASK = 1", " call BEEP ", "MASK = X", " call BEEP ", "X = MASK"}));
  EXPECT_EQ(Occurrences("MASK"), 1);
  EXPECT_EQ(Occurrences("MASK_H"), 1);
  EXPECT_EQ(TypeOf("MASK"), "WORD");
  EXPECT_EQ(s.ErrorCount, 0);
}

// The existing byte LEN conflicts with the word the parameter needs. The clash is reported, yet
// the load and the call are still written.
TEST_F(SubCalls, WordParameterClashingWithByteVariable) {
  Declare("BEEP(LEN AS WORD)");
  AddVariable("LEN", "BYTE");
  EXPECT_EQ(Run({" call BEEP 300"}), (Lines{"LEN = 300", " call BEEP "}));
  EXPECT_EQ(Errors(), (Lines{"Duplicate definition for LEN"}));
}

// SHOWX begins with the declared name SHOW, so this also checks that routine names are compared
// whole.
TEST_F(SubCalls, UnknownRoutinesAndOtherLinesUntouched) {
  Declare("SHOW(N)");
  const Lines lines = {" call OTHER(X)", "X = 5", " movlw 3", " call SHOWX(1)"};
  EXPECT_EQ(Run(lines), lines);
  EXPECT_EQ(s.ErrorCount, 0);
}

// Thirty parameters guard against a small fixed limit. The arguments are numbers, so nothing is
// copied back and the call is the last line.
TEST_F(SubCalls, ManyParameters) {
  std::string declaration = "MANY(";
  std::string call = " call MANY ";
  Lines expected;
  for (int p = 1; p <= 30; p++) {
    declaration += (p > 1 ? ", P" : "P") + std::to_string(p);
    call += (p > 1 ? ", " : "") + std::to_string(p);
    expected.push_back("P" + std::to_string(p) + " = " + std::to_string(p));
  }
  Declare(declaration + ")");
  expected.push_back(" call MANY ");
  EXPECT_EQ(Run({call}), expected);
}

// The passes together, as the driver runs them: arrays, parameters, references.
TEST(ArraysAndSubCalls, ArrayArgumentAndElementsInsideSubroutine) {
  CompilerState s;
  s.Optimise = false;  // the lines as /O0 writes them
  const Lines program = {"DIM DATA(8)", " call FILL DATA(), 4", " call SHOWTEXT %STRING1%", "BASPROGRAMEND",
                         "FILL", "BUF(N) = 0", " return", "SHOWTEXT", "X = T(0)", " return"};
  for (const std::string& line : program) s.ProgramLines[++s.ProgramLineCount] = line;
  s.Subroutines.Declare("FILL(BUF(), N)");
  s.Subroutines.Declare("SHOWTEXT(T())");
  s.StringTable[++s.StringCount] = "Hi";
  // Addresses 32 to 111 form the free RAM, 80 bytes, from which CreateArrays places the arrays.
  for (int a = 32; a <= 111; a++) s.VariableAddresses[++s.FreeRamCount] = a;
  // The order matters: the first pass gives the arrays their addresses, the second needs these to
  // load the handlers and adds BUF and T as parameters, and the third needs those rows to turn
  // BUF(N) and T(0) into indirect accesses.
  CreateArrays(s);
  SetSubroutineParameters(s);
  ProcessArrayReferences(s);
  Lines out;
  for (int i = 1; i <= s.ProgramLineCount; i++) out.push_back(s.ProgramLines[i]);
  // SYSTEMPARRAY (20) at 91..110, DATA (8) at 82..89.
  EXPECT_EQ(out, (Lines{" movlw 82", " movwf SysBUFHandler", " bcf SysBUFHandler_H,0", "N = 4", " call FILL ",
                        "SYSTEMPARRAY()=%STRING1%", " movlw 91", " movwf SysTHandler", " bcf SysTHandler_H,0",
                        " call SHOWTEXT ", "BASPROGRAMEND", "FILL", "SysArrayTemp1 = 0",
                        "FSR = SysBUFHandler+N", " bcf STATUS, IRP", " btfsc SysBUFHandler_H,0", " bsf STATUS, IRP",
                        "INDF = SysArrayTemp1", " return", "SHOWTEXT",
                        "FSR = SysTHandler+0", " bcf STATUS, IRP", " btfsc SysTHandler_H,0", " bsf STATUS, IRP",
                        "SysArrayTemp1 = INDF", "X = SysArrayTemp1", " return"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

}  // namespace
}  // namespace kestrel
