/*
 * Compiles single expressions with CompileCalculation and checks the two things it yields: the
 * instructions left in the scratch list and the operand that then stands for the result, which is
 * a variable, a temporary or a folded constant. Calculate resets the counters and sets the width
 * before each run, so a test can compile several expressions in one CompilerState and still expect
 * numbering from SysTemp1. Declarations, registered names and errors stay in that state between
 * runs. The expected code also depends on the state's Optimise flag, which tests clear when they
 * want the longer forms. The last test covers TranslateWordOperators, which turns word operators
 * into the one-character symbols used in these expressions.
 */
#include "compiler/expr/calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compiler/driver/text.h"

#include "tests/expr_fixture.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

using test::DeclareWord;

// Looks for the exact name in the one-based variable table, from 1 up to and including Count().
bool IsRegistered(const CompilerState& s, const std::string& name) {
  for (int i = 1; i <= s.Variables.Count(); i++)
    if (s.Variables.NameAt(i) == name) return true;
  return false;
}

// The lines must run before the operand is read. When there are no lines, the operand is already
// the answer, as with 7 for 2*3+1.
struct Result {
  Lines lines;
  std::string operand;
};

// CompileCalculation overwrites the text it is given with the result operand, so it gets a copy
// and the caller's expression stays whole for failure messages. The line and temporary counters
// must be zero first, or the lines of an earlier run would be returned too and the temporaries
// would not start at SysTemp1. A wide value of 1 asks for 16 bits, 0 for 8.
Result Calculate(CompilerState& s, const std::string& expression, int wide = 0) {
  s.CalcLineCount = 0;
  s.SysTempCount = 0;
  s.WordCalculation = wide;
  std::string text = expression;
  CompileCalculation(s, text);
  Result r;
  for (int i = 1; i <= s.CalcLineCount; i++) r.lines.push_back(s.ScratchLines[i]);
  r.operand = text;
  return r;
}

TEST(CalculationGolden, WorkedExamples) {
  struct Case {
    const char* expression;
    Lines lines;
    const char* operand;
  };
  // In subwf the register is the left side and W the right, so B is loaded first for A minus B,
  // and the constant in 5-X has to be put in a temporary. Each step writes a new temporary, which
  // is why A*3+1 ends in SysTemp2. Constants fold to a byte: 3-5 is -2, which wraps to 254, and
  // 7/2 drops its fraction. A quotient is read from SysCalcTempA, a product or a truth value from
  // SysCalcTempX.
  const Case cases[] = {
      {"A+B", {" movf B,W", " addwf A,W", " movwf SysTemp1"}, "SysTemp1"},
      {"A*3+1",
       {" movf A,W", " movwf SysCalcTempA", " movlw 3", " movwf SysCalcTempB", " call SysMultSubLoop",
        " movf SysCalcTempX,W", " movwf SysTemp1", " movlw 1", " addwf SysTemp1,W", " movwf SysTemp2"},
       "SysTemp2"},
      {"5-X", {" movlw 5", " movwf SysTemp1", " movf X,W", " subwf SysTemp1,W", " movwf SysTemp2"}, "SysTemp2"},
      {"A/B",
       {" movf A,W", " movwf SysCalcTempA", " movf B,W", " movwf SysCalcTempB", " call SysDivSub",
        " movf SysCalcTempA,W", " movwf SysTemp1"},
       "SysTemp1"},
      {"2*3+1", {}, "7"},
      {"3-5", {}, "254"},
      {"7/2", {}, "3"},
      {"0x10*2", {}, "32"},
      {"b'101'+1", {}, "6"},
      // sign pairs
      {"A--B", {" movf B,W", " addwf A,W", " movwf SysTemp1"}, "SysTemp1"},
      {"A+-B", {" movf B,W", " subwf A,W", " movwf SysTemp1"}, "SysTemp1"},
      // constants of + and - are loaded as written in 8-bit mode
      {"A+0x10", {" movlw 0x10", " addwf A,W", " movwf SysTemp1"}, "SysTemp1"},
      {"!A", {" comf A,W", " movwf SysTemp1"}, "SysTemp1"},
      {"!5", {" movlw 5", " movwf SysTemp1", " comf SysTemp1,W", " movwf SysTemp2"}, "SysTemp2"},
      {"A&0x0F", {" movlw 15", " movwf SysTemp1", " movf A,W", " andwf SysTemp1,W", " movwf SysTemp2"}, "SysTemp2"},
      {"A|B", {" movf A,W", " iorwf B,W", " movwf SysTemp1"}, "SysTemp1"},
      {"A#B", {" movf A,W", " xorwf B,W", " movwf SysTemp1"}, "SysTemp1"},
      {"X", {}, "X"},
      // a comparison of two constants still calls the library
      {"3=3",
       {" movlw 3", " movwf SysCalcTempA", " movlw 3", " movwf SysCalcTempB", " call SysCompEqual",
        " movf SysCalcTempX,W", " movwf SysTemp1"},
       "SysTemp1"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    Result r = Calculate(s, c.expression);
    EXPECT_EQ(r.lines, c.lines) << c.expression;
    EXPECT_EQ(r.operand, c.operand) << c.expression;
  }
}

// The code for A/B names neither SysCalcTempX nor SysDivLoop, yet both must be registered, so it
// is not enough to register the names that appear in the lines.
TEST(CalculationGolden, RegistersWorkingRegistersAndOperands) {
  CompilerState s;
  Calculate(s, "A/B");
  for (const char* name : {"SysCalcTempA", "SysCalcTempB", "SysCalcTempX", "SysDivLoop", "A", "B", "SysTemp1"})
    EXPECT_TRUE(IsRegistered(s, name)) << name;
}

TEST(CalculationGolden, WordAddWithConstant) {
  CompilerState s;
  s.Optimise = false;
  DeclareWord(s, "V");
  Result r = Calculate(s, "V+300", 1);
  // 300 is 1 * 256 + 44. With V = 250 the low sum 294 leaves 38 and a carry; the high byte
  // collects that carry, V_H = 0 and then 1, giving 2 * 256 + 38 = 550. Spaces inside the
  // instructions are part of the comparison.
  Lines expected = {" bcf STATUS, C",  " movlw 44",          " addwf V,W",        " movwf SysTemp1",
                    " clrf SysTemp1_H", " btfsc STATUS,C",    " incf SysTemp1_H,F", " movf V_H,W",
                    " addwf SysTemp1_H,F", " movf SysTemp1_H, W", " addlw 1",           " movwf SysTemp1_H"};
  EXPECT_EQ(r.lines, expected);
  EXPECT_EQ(r.operand, "SysTemp1");
  EXPECT_TRUE(IsRegistered(s, "SysTemp1_H"));
}

TEST(CalculationGolden, WordSubtractHighBytes) {
  CompilerState s;
  s.Optimise = false;
  DeclareWord(s, "V");
  DeclareWord(s, "W");
  // The left constant's high byte is added even when it is 0; a right byte variable
  // adds nothing.
  Result r = Calculate(s, "5-B", 1);
  // After subwf a clear C means a borrow. With B = 7 the low byte is 5 - 7 = 254, the borrow takes
  // SysTemp2_H from 0 to 255, and the result is 65534, which is -2 in 16 bits.
  Lines expected = {" bcf STATUS, C", " movlw 5",        " movwf SysTemp1",    " movf B,W",
                    " subwf SysTemp1,W", " movwf SysTemp2", " clrf SysTemp2_H", " btfss STATUS,C",
                    " decf SysTemp2_H,F", " movlw 0",       " addwf SysTemp2_H,F"};
  EXPECT_EQ(r.lines, expected);
  r = Calculate(s, "V-W", 1);
  // The high byte starts as 0 or, after a borrow, 255; V_H is then added and W_H subtracted. The
  // number is SysTemp1 again although the state is reused, because Calculate resets the counter.
  expected = {" bcf STATUS, C",   " movf W,W",          " subwf V,W",  " movwf SysTemp1",
              " clrf SysTemp1_H", " btfss STATUS,C",    " decf SysTemp1_H,F", " movf V_H,W",
              " addwf SysTemp1_H,F", " movf W_H,W",     " subwf SysTemp1_H,F"};
  EXPECT_EQ(r.lines, expected);
}

// Optimised, the classic core adds the low bytes' carry (or borrow) to one high byte as
// it loads it into W (incf X,W after the test of C) and adds or subtracts the other from W.
// Without a high register on either side the clrf/incf step stays when it is as short.
TEST(CalculationGolden, WordAddAndSubtractCarryThroughW) {
  struct Case {
    const char* expression;
    Lines high;  // the lines after the low byte's movwf SysTempN
  };
  // These sequences work because movf, movlw and incf leave C alone, so the flag from the low
  // bytes is still there for the test, and incf with target W does not change the variable.
  // Example for V-300 with V = 512: the low bytes give 0 - 44 = 212 with a borrow, so W becomes 2
  // and the high byte is 2 - 2 = 0, together 212. For B-V the high byte on the left is 0, so sublw
  // 0 negates W.
  const Case cases[] = {
      {"V+W", {" movf W_H,W", " btfsc STATUS,C", " incf W_H,W", " addwf V_H,W", " movwf SysTemp1_H"}},
      {"V-W", {" movf W_H,W", " btfss STATUS,C", " incf W_H,W", " subwf V_H,W", " movwf SysTemp1_H"}},
      {"V+300", {" movf V_H,W", " btfsc STATUS,C", " incf V_H,W", " addlw 1", " movwf SysTemp1_H"}},
      {"V-300", {" movlw 1", " btfss STATUS,C", " movlw 2", " subwf V_H,W", " movwf SysTemp1_H"}},
      {"V+B", {" movf V_H,W", " btfsc STATUS,C", " incf V_H,W", " movwf SysTemp1_H"}},
      {"B+V", {" movf V_H,W", " btfsc STATUS,C", " incf V_H,W", " movwf SysTemp1_H"}},
      {"B-V", {" movf V_H,W", " btfss STATUS,C", " incf V_H,W", " sublw 0", " movwf SysTemp1_H"}},
      {"B+C", {" clrf SysTemp1_H", " btfsc STATUS,C", " incf SysTemp1_H,F"}},
      {"B-C", {" clrf SysTemp1_H", " btfss STATUS,C", " decf SysTemp1_H,F"}},
      {"B+300", {" movlw 1", " btfsc STATUS,C", " movlw 2", " movwf SysTemp1_H"}},
  };
  for (const Case& c : cases) {
    CompilerState s;
    DeclareWord(s, "V");
    DeclareWord(s, "W");
    Result r = Calculate(s, c.expression, 1);
    // The search compares whole lines, so it stops at the store of the low byte and cannot match
    // the one to SysTemp1_H. What follows it is the high byte's code.
    auto low = std::find(r.lines.begin(), r.lines.end(), " movwf SysTemp1");
    // Must stop the test if the store is absent, since low + 1 would then point beyond the end of
    // the vector.
    ASSERT_NE(low, r.lines.end()) << c.expression;
    EXPECT_EQ(Lines(low + 1, r.lines.end()), c.high) << c.expression;
    EXPECT_EQ(r.operand, "SysTemp1") << c.expression;
  }
}

// The byte B has no high register, so the high input is cleared; otherwise the routine would work
// with whatever an earlier call left there.
TEST(CalculationGolden, WordMultiplyLoadsHighBytes) {
  CompilerState s;
  DeclareWord(s, "V");
  Result r = Calculate(s, "V*B", 1);
  Lines expected = {" movf V,W",          " movwf SysCalcTempA",   " movf B,W",           " movwf SysCalcTempB",
                    " movf V_H,W",        " movwf SysCalcTempA_H", " clrf SysCalcTempB_H", " call SysMultSub16",
                    " movf SysCalcTempX_H,W", " movwf SysTemp1_H", " movf SysCalcTempX,W", " movwf SysTemp1"};
  EXPECT_EQ(r.lines, expected);
}

TEST(CalculationGolden, WordOrderedComparisonLoadsCrosswise) {
  CompilerState s;
  DeclareWord(s, "V");
  Result r = Calculate(s, "V<300", 1);
  // For an ordered comparison the bytes are loaded crosswise: the low byte goes to the _H register
  // and the high byte to the plain one, for both operands. So 300 puts 44 in SysCalcTempB_H and 1
  // in SysCalcTempB. The result is a truth value in a single byte, without a high partner.
  Lines expected = {" movf V,W",    " movwf SysCalcTempA_H", " movf V_H,W",  " movwf SysCalcTempA",
                    " movlw 44",    " movwf SysCalcTempB_H", " movlw 1",     " movwf SysCalcTempB",
                    " call SysCompLessThan16", " movf SysCalcTempX,W", " movwf SysTemp1"};
  EXPECT_EQ(r.lines, expected);
  r = Calculate(s, "V=B", 1);
  // Equality loads the bytes straight, each into the register of its own rank, so the two kinds of
  // comparison cannot share their loading code.
  expected = {" movf V,W",   " movwf SysCalcTempA",   " movf B,W",           " movwf SysCalcTempB",
              " movf V_H,W", " movwf SysCalcTempA_H", " clrf SysCalcTempB_H", " call SysCompEqual16",
              " movf SysCalcTempX,W", " movwf SysTemp1"};
  EXPECT_EQ(r.lines, expected);
}

TEST(CalculationGolden, WordBitwiseHighBytes) {
  CompilerState s;
  DeclareWord(s, "V");
  DeclareWord(s, "W");
  Result r = Calculate(s, "V&W", 1);
  Lines expected = {" movf V,W", " andwf W,W", " movwf SysTemp1", " movf V_H,W", " andwf W_H,W", " movwf SysTemp1_H"};
  EXPECT_EQ(r.lines, expected);
  r = Calculate(s, "V|0x1234", 1);
  // 0x1234 is 18 * 256 + 52. A constant is first put in a temporary, one byte at a time, because
  // iorwf combines W with a register; the result then takes the next temporary.
  expected = {" movlw 52",  " movwf SysTemp1", " movf V,W",         " iorwf SysTemp1,W", " movwf SysTemp2",
              " movlw 18",  " movwf SysTemp1_H", " movf V_H,W",     " iorwf SysTemp1_H,W", " movwf SysTemp2_H"};
  EXPECT_EQ(r.lines, expected);
  // A byte right operand has the high byte 0: combined by a literal, no temporary.
  r = Calculate(s, "V#B", 1);
  expected = {" movf V,W", " xorwf B,W", " movwf SysTemp1", " movf V_H,W", " xorlw 0", " movwf SysTemp1_H"};
  EXPECT_EQ(r.lines, expected);
  r = Calculate(s, "!B", 1);
  // In 16 bits the byte B has a high byte of 0, whose complement is the constant 255. For B = 1
  // the result is 254 + 255 * 256 = 65534.
  expected = {" comf B,W", " movwf SysTemp1", " movlw 255", " movwf SysTemp1_H"};
  EXPECT_EQ(r.lines, expected);
}

TEST(CalculationGolden, TruthValueIsItsOwnHighByte) {
  // (A=B)+V: the comparison's temporary has no _H partner; in 16 bits true is 65535.
  CompilerState s;
  s.Optimise = false;
  DeclareWord(s, "V");
  Result r = Calculate(s, "(A=B)+V", 1);
  // A reference to SysTemp1_H would read a register that the comparison never writes. The one byte
  // of the truth value has to serve as both halves of the word.
  for (const std::string& line : r.lines) EXPECT_EQ(line.find("SysTemp1_H"), std::string::npos) << line;
  EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), " movf SysTemp1,W"), r.lines.end());
  EXPECT_EQ(r.lines.back(), " addwf SysTemp2_H,F");
  r = Calculate(s, "!(V=1)", 1);
  // The last four lines are the whole NOT step. Both result bytes are the complement of the same
  // SysTemp1, so true becomes 0 and false becomes 65535.
  Lines tail(r.lines.end() - 4, r.lines.end());
  EXPECT_EQ(tail, (Lines{" comf SysTemp1,W", " movwf SysTemp2", " comf SysTemp1,W", " movwf SysTemp2_H"}));
}

// A negative result wraps by the width of the calculation: -2 + 65536 = 65534 in 16 bits, and -300
// + 512 = 212 in 8 bits.
TEST(CalculationGolden, NegativeFoldInWordModeWrapsToSixteenBits) {
  CompilerState s;
  EXPECT_EQ(Calculate(s, "3-5", 1).operand, "65534");
  EXPECT_EQ(Calculate(s, "0-300", 0).operand, "212");
}

// MOD ("@") reads the division's remainder; shifts ("[" is <<, "]" is >>) by a constant
// are inline (a whole byte moved, four places swapped), by a variable a counted loop.
TEST(CalculationShiftsAndRemainder, CodeAndFolding) {
  struct Case {
    const char* expression;
    int wide;
    Lines lines;
    const char* operand;
  };
  // For A]5 the swap moves four places, the mask 15 drops the other half and one rotation is left:
  // 183 becomes 123, then 11, then 5. The counted loop is entered at its test, so the count is
  // raised by one first; with N = 0 decfsz reaches zero at once and nothing is shifted. A shift by
  // the full width is zero: a plain constant if no code has been written yet, a cleared temporary
  // if there is some.
  const Case cases[] = {
      {"A@B", 0,
       {" movf A,W", " movwf SysCalcTempA", " movf B,W", " movwf SysCalcTempB", " call SysDivSub",
        " movf SysCalcTempX,W", " movwf SysTemp1"},
       "SysTemp1"},
      {"A[2", 0, {" movf A,W", " movwf SysTemp1", " bcf STATUS,C", " rlf SysTemp1,F", " bcf STATUS,C", " rlf SysTemp1,F"},
       "SysTemp1"},
      {"A]5", 0,
       {" movf A,W", " movwf SysTemp1", " swapf SysTemp1,F", " movlw 15", " andwf SysTemp1,F", " bcf STATUS,C",
        " rrf SysTemp1,F"},
       "SysTemp1"},
      {"A[8", 0, {}, "0"},
      {"(A+1)]8", 0, {" movlw 1", " addwf A,W", " movwf SysTemp1", " clrf SysTemp2"}, "SysTemp2"},
      {"(A+1)]16", 1,
       {" bcf STATUS, C", " movlw 1", " addwf A,W", " movwf SysTemp1", " clrf SysTemp1_H", " btfsc STATUS,C",
        " incf SysTemp1_H,F", " clrf SysTemp2", " clrf SysTemp2_H"},
       "SysTemp2"},
      {"A[9", 1,
       {" movf A,W", " movwf SysTemp1", " clrf SysTemp1_H", " movf SysTemp1,W", " movwf SysTemp1_H", " clrf SysTemp1",
        " bcf STATUS,C", " rlf SysTemp1_H,F"},
       "SysTemp1"},
      {"A]N", 0,
       {" movf A,W", " movwf SysTemp1", " movf N,W", " movwf SysTemp2", " incf SysTemp2,F", " goto SysShiftTest1",
        "SysShiftStep1", " bcf STATUS,C", " rrf SysTemp1,F", "SysShiftTest1", " decfsz SysTemp2,F",
        " goto SysShiftStep1"},
       "SysTemp1"},
      // folded as the chip computes them, in the width of the calculation
      {"17@5", 0, {}, "2"},
      {"1000@7", 1, {}, "6"},
      {"3[2", 0, {}, "12"},
      {"200[1", 0, {}, "144"},
      {"200[1", 1, {}, "400"},
      {"1[16", 1, {}, "0"},
      {"1000]3", 1, {}, "125"},
      // with * and /, left to right
      {"3*4]1", 0, {}, "6"},
      {"2[3@5", 0, {}, "1"},
      {"1+64]6", 0, {}, "2"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    Result r = Calculate(s, c.expression, c.wide);
    EXPECT_EQ(r.lines, c.lines) << c.expression;
    EXPECT_EQ(r.operand, c.operand) << c.expression;
    EXPECT_EQ(s.ErrorCount, 0) << c.expression;
  }
  for (const char* byZero : {"A@0", "5@0"}) {
    CompilerState s;
    Calculate(s, byZero);
    ASSERT_EQ(s.ErrorCount, 1) << byZero;
    // The expression holds the symbol @ for MOD, so the expected text is passed through
    // ReadableStatement as well, to match the form used in the message.
    EXPECT_EQ(s.ErrorMessages[1], "Division by zero: " + ReadableStatement(byZero)) << byZero;
  }
}

// With optimisation on, *, / and MOD by a power of two are shifts and a mask; a factor
// or divisor 1 is the other operand, a factor 0 is zero. /O0 keeps the library calls.
TEST(CalculationPowersOfTwo, ShiftsAndMasksInsteadOfTheLibrary) {
  struct Case {
    const char* expression;
    int wide;
    Lines lines;
    const char* operand;
  };
  // A remainder keeps the bits below the divisor, so the mask is the divisor less one: 511 for
  // V@512 leaves the low byte whole and the high byte ANDed with 1. In B/8 three rotations bring
  // stray carry bits into the top of the high byte, and the mask 31 clears those three. A*256 does
  // not qualify in 8 bits, as 256 is beyond a byte, and 16/A does not either, because there the
  // power of two is not the divisor.
  const Case cases[] = {
      {"A*4", 0, {" movf A,W", " movwf SysTemp1", " bcf STATUS,C", " rlf SysTemp1,F", " bcf STATUS,C", " rlf SysTemp1,F"},
       "SysTemp1"},
      {"4*A", 0, {" movf A,W", " movwf SysTemp1", " bcf STATUS,C", " rlf SysTemp1,F", " bcf STATUS,C", " rlf SysTemp1,F"},
       "SysTemp1"},
      {"A/16", 0, {" movf A,W", " movwf SysTemp1", " swapf SysTemp1,F", " movlw 15", " andwf SysTemp1,F"}, "SysTemp1"},
      // Three places more: rotated through the carry, then the three bits it brought in cleared.
      {"A*0x80", 0,
       {" movf A,W", " movwf SysTemp1", " swapf SysTemp1,F", " movlw 240", " andwf SysTemp1,F", " rlf SysTemp1,F",
        " rlf SysTemp1,F", " rlf SysTemp1,F", " movlw 248", " andwf SysTemp1,F"},
       "SysTemp1"},
      {"B/8", 1,
       {" movf B,W", " movwf SysTemp1", " clrf SysTemp1_H", " rrf SysTemp1_H,F", " rrf SysTemp1,F",
        " rrf SysTemp1_H,F", " rrf SysTemp1,F", " rrf SysTemp1_H,F", " rrf SysTemp1,F", " movlw 31",
        " andwf SysTemp1_H,F"},
       "SysTemp1"},
      {"A@32", 0, {" movf A,W", " andlw 31", " movwf SysTemp1"}, "SysTemp1"},
      {"A@1", 0, {" movf A,W", " andlw 0", " movwf SysTemp1"}, "SysTemp1"},
      {"A*1", 0, {}, "A"},
      {"1*A", 0, {}, "A"},
      {"A/1", 0, {}, "A"},
      {"A*0", 0, {}, "0"},
      {"0*A", 0, {}, "0"},
      // zero after code: a cleared temporary, not a constant
      {"(A+1)*0", 0, {" movlw 1", " addwf A,W", " movwf SysTemp1", " clrf SysTemp2"}, "SysTemp2"},
      {"(A+1)/1", 0, {" movlw 1", " addwf A,W", " movwf SysTemp1"}, "SysTemp1"},
      // 16 bits: a word's two bytes shift together, a whole byte at once
      {"V/2", 1, {" movf V,W", " movwf SysTemp1", " movf V_H,W", " movwf SysTemp1_H", " bcf STATUS,C", " rrf SysTemp1_H,F",
                  " rrf SysTemp1,F"},
       "SysTemp1"},
      {"V*256", 1, {" movf V,W", " movwf SysTemp1", " movf V_H,W", " movwf SysTemp1_H", " movf SysTemp1,W",
                    " movwf SysTemp1_H", " clrf SysTemp1"},
       "SysTemp1"},
      {"V@512", 1, {" movf V,W", " movwf SysTemp1", " movf V_H,W", " andlw 1", " movwf SysTemp1_H"}, "SysTemp1"},
      {"V@256", 1, {" movf V,W", " movwf SysTemp1", " clrf SysTemp1_H"}, "SysTemp1"},
      {"A@8", 1, {" movf A,W", " andlw 7", " movwf SysTemp1", " clrf SysTemp1_H"}, "SysTemp1"},
      {"(V+1)*0", 1, {" bcf STATUS, C", " movlw 1", " addwf V,W", " movwf SysTemp1", " movf V_H,W", " btfsc STATUS,C",
                      " incf V_H,W", " movwf SysTemp1_H", " clrf SysTemp2", " clrf SysTemp2_H"},
       "SysTemp2"},
      // not powers of two within the width: the library routine
      {"A*256", 0, {" movf A,W", " movwf SysCalcTempA", " movlw 0", " movwf SysCalcTempB", " call SysMultSubLoop",
                    " movf SysCalcTempX,W", " movwf SysTemp1"},
       "SysTemp1"},
      // the loop turns once per bit of SysCalcTempB: a constant below 128 goes there
      {"5*A", 0, {" movf A,W", " movwf SysCalcTempA", " movlw 5", " movwf SysCalcTempB", " call SysMultSubLoop",
                  " movf SysCalcTempX,W", " movwf SysTemp1"},
       "SysTemp1"},
      {"200*A", 0, {" movlw 200", " movwf SysCalcTempA", " movf A,W", " movwf SysCalcTempB", " call SysMultSubLoop",
                    " movf SysCalcTempX,W", " movwf SysTemp1"},
       "SysTemp1"},
      {"16/A", 0, {" movlw 16", " movwf SysCalcTempA", " movf A,W", " movwf SysCalcTempB", " call SysDivSub",
                   " movf SysCalcTempA,W", " movwf SysTemp1"},
       "SysTemp1"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    DeclareWord(s, "V");
    Result r = Calculate(s, c.expression, c.wide);
    EXPECT_EQ(r.lines, c.lines) << c.expression;
    EXPECT_EQ(r.operand, c.operand) << c.expression;
    EXPECT_EQ(s.ErrorCount, 0) << c.expression;
  }
  for (const char* expression : {"A*4", "A/16", "A@32", "A*1", "A*0"}) {
    CompilerState s;
    s.Optimise = false;
    const Result r = Calculate(s, expression);
    // The match is on the full line, so a multiplication must call SysMultSub here. The optimised
    // forms above call SysMultSubLoop, which would not count.
    const bool callsLibrary = std::find_if(r.lines.begin(), r.lines.end(), [](const std::string& line) {
                                return line == " call SysMultSub" || line == " call SysDivSub";
                              }) != r.lines.end();
    EXPECT_TRUE(callsLibrary) << expression;
  }
}

// Constant parts fold through the expression tree in the calculation's width.
TEST(CalculationFolding, ConstantPartsFoldAsTheChipComputes) {
  struct Case {
    const char* expression;
    int wide;
    const char* operand;
  } cases[] = {
      {"4097*4097", 1, "8193"}, {"20*20/3", 0, "48"},   {"1000/4", 0, "250"},  {"250+10", 0, "4"},
      {"2.5*216", 0, "28"},     {"1.25-1", 0, ".25"},   {"2.5-3", 0, "255.5"}, {"5/2.5", 0, "2"},
      {"0x10*b'11'", 0, "48"},  {"58550*300.5", 1, "30627"},  // exact: single precision made it 30628
      {"(3-5)*2", 0, "252"},    {"65535+1", 1, "0"},
  };
  for (const Case& c : cases) {
    CompilerState s;
    const Result r = Calculate(s, c.expression, c.wide);
    EXPECT_EQ(r.operand, c.operand) << c.expression;
    // Folding must leave no instructions behind, as a right operand alone could hide code that is
    // no longer needed.
    EXPECT_TRUE(r.lines.empty()) << c.expression;
  }
}

TEST(CalculationOrder, GroupsFirstThenLeftToRight) {
  CompilerState s;
  Result r = Calculate(s, "(A+B)*C");
  ASSERT_GE(r.lines.size(), 4u);
  EXPECT_EQ(r.lines[0], " movf B,W");
  EXPECT_EQ(r.lines[3], " movf SysTemp1,W");  // the group's temporary is the left factor
  EXPECT_EQ(r.operand, "SysTemp2");

  r = Calculate(s, "A-B-C");
  // Taken from the left, 10-3-2 is 5; grouping from the right would give 9. The second subtraction
  // must therefore have SysTemp1 as its left side.
  Lines expected = {" movf B,W", " subwf A,W", " movwf SysTemp1", " movf C,W", " subwf SysTemp1,W", " movwf SysTemp2"};
  EXPECT_EQ(r.lines, expected);

  // comparisons bind tighter than the bit operators
  r = Calculate(s, "A=1&B=2");
  int calls = 0;
  for (const std::string& line : r.lines) calls += line == " call SysCompEqual";
  EXPECT_EQ(calls, 2);
  // The comparisons leave their results in SysTemp1 and SysTemp2, and the AND that joins them
  // comes last, just before its own store to SysTemp3.
  EXPECT_EQ(r.lines[r.lines.size() - 2], " andwf SysTemp2,W");
  EXPECT_EQ(r.operand, "SysTemp3");
}

TEST(CalculationOrder, NotAfterAnOperatorTakesTheNextOperand) {
  CompilerState s;
  Result r = Calculate(s, "A&!B");
  // The complement is computed and stored before A is loaded, because both steps use W and a value
  // of A loaded earlier would be lost.
  Lines expected = {" comf B,W", " movwf SysTemp1", " movf A,W", " andwf SysTemp1,W", " movwf SysTemp2"};
  EXPECT_EQ(r.lines, expected);
}

TEST(CalculationOperands, BitsAreLoadedAsZeroOrOne) {
  CompilerState s;
  DeclareWord(s, "COUNT");
  Result r = Calculate(s, "PORTA.0=1&COUNT.9");
  ASSERT_GE(r.lines.size(), 6u);
  EXPECT_EQ(r.lines[0], " clrf SysTemp1");
  EXPECT_EQ(r.lines[1], " btfsc PORTA,0");
  EXPECT_EQ(r.lines[2], " incf SysTemp1,F");
  EXPECT_EQ(r.lines[4], " btfsc COUNT_H,1");
  EXPECT_EQ(r.lines[6], " movf SysTemp1,W");  // the comparison reads the bit's temporary
  // A decimal point is no bit; the number is rounded, as gpasm takes no "1.5".
  EXPECT_EQ(Calculate(s, "1.5+A").lines[0], " movlw 2");
  EXPECT_EQ(s.ErrorCount, 0);
  // The part after the point must be a bit number, and a name there is an error.
  Calculate(s, "PORTA.X+1");
  EXPECT_EQ(s.ErrorCount, 1);
}

TEST(CalculationErrors, ReportedNotCompiled) {
  // Covers a sign without a left operand, missing operands, unbalanced or empty brackets, NOT
  // where an operator is expected, empty text and a string inside a sum. An expression that starts
  // well, such as A*-B, must not leave code for its valid part, and the operand becomes 0 so that
  // the caller still has something to use.
  const char* bad[] = {"-A", "A+", "A*-B", "(A+B", "A+B)", "A!B", "", "()", "A+%STRING1%"};
  for (const char* expression : bad) {
    CompilerState s;
    Result r = Calculate(s, expression);
    EXPECT_TRUE(r.lines.empty()) << expression;
    EXPECT_EQ(r.operand, "0") << expression;
    ASSERT_EQ(s.ErrorCount, 1) << expression;
    EXPECT_EQ(s.ErrorMessages[1], "Invalid expression: " + std::string(expression));
  }
  // This expression is well formed, and both sides are constants, so the zero divisor is met while
  // folding and gets a message of its own.
  CompilerState s;
  Result r = Calculate(s, "5/0");
  ASSERT_EQ(s.ErrorCount, 1);
  EXPECT_EQ(s.ErrorMessages[1], "Division by zero: 5/0");
}

// Sixty additions at three lines each make 180 lines, and with one temporary per addition the last
// is SysTemp60.
TEST(CalculationLimits, LongExpressionGrowsScratchList) {
  std::string expression = "A";
  for (int i = 0; i < 60; i++) expression += "+B";
  CompilerState s;
  Result r = Calculate(s, expression);
  EXPECT_EQ(r.lines.size(), 180u);
  EXPECT_EQ(r.operand, "SysTemp60");
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(WordOperators, WholeWordsOnly) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Operators are found in either letter case and only as whole words, so ANDY, ORB and MODE keep
  // their letters; a bracket ends a word just as a space does. Quoted text stays as it is, and the
  // spaces around an operator are kept.
  const Case cases[] = {
      {"A AND B", "A & B"},   {"a or b", "a | b"},        {"A XOR B", "A # B"},
      {"NOT A", "! A"},       {"ANDY + ORB", "ANDY + ORB"}, {"A AND(B OR C)", "A &(B | C)"},
      {"\"A AND B\"", "\"A AND B\""}, {"X=NOT(A)", "X=!(A)"}, {"X MOD 3", "X @ 3"}, {"MODE MOD(A)", "MODE @(A)"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    TranslateWordOperators(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

}  // namespace
}  // namespace kestrel
