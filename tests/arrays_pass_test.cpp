// The array passes on hand-built compiler states: RAM placement of DIM'd arrays and
// the FSR/INDF lines written for element references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/chip/chipmodel.h"
#include "compiler/driver/state.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {
namespace {

using Lines = std::vector<std::string>;

void SetProgram(CompilerState& s, const Lines& lines) {
  s.ProgramLineCount = 0;
  for (const std::string& line : lines) s.ProgramLines[++s.ProgramLineCount] = line;
}

Lines Program(const CompilerState& s) {
  Lines lines;
  for (int i = 1; i <= s.ProgramLineCount; i++) lines.push_back(s.ProgramLines[i]);
  return lines;
}

Lines Errors(const CompilerState& s) {
  Lines errors;
  for (int i = 1; i <= s.ErrorCount; i++) errors.push_back(s.ErrorMessages[i]);
  return errors;
}

void AddFreeRam(CompilerState& s, int first, int last) {
  for (int a = first; a <= last; a++) s.VariableAddresses[++s.FreeRamCount] = a;
}

std::vector<int> FreeRam(const CompilerState& s) {
  std::vector<int> free;
  for (int i = 1; i <= s.FreeRamCount; i++) free.push_back(s.VariableAddresses[i]);
  return free;
}

void AddArray(CompilerState& s, const std::string& name, const std::string& address, int size,
              const std::string& marker = "DIM") {
  const int row = marker == "SUB" ? s.Arrays.AddParameter(name, {}) : s.Arrays.AddDeclared(name, size, {});
  s.Arrays.Edit(row).address = ValInt(address);
}

bool HasVariable(const CompilerState& s, const std::string& name) {
  for (int i = 1; i <= s.Variables.Count(); i++)
    if (s.Variables.NameAt(i) == name) return true;
  return false;
}

// ---- CreateArrays -----------------------------------------------------------------------------

TEST(CreateArrays, PlacesArrayAtHighestFreeRunAndRemovesDim) {
  CompilerState s;
  SetProgram(s, {"DIM BUF(10)", "X = 1"});
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  EXPECT_EQ(Program(s), (Lines{"X = 1"}));
  ASSERT_EQ(s.Arrays.Count(), 1);
  EXPECT_EQ(s.Arrays.At(1).name, "BUF");
  EXPECT_EQ(s.Arrays.At(1).address, 101);
  EXPECT_EQ(s.Arrays.At(1).bytes, 10);
  EXPECT_EQ(s.Arrays.At(1).parameter, false);
  // 101..110 taken, 111 still free, everything below untouched.
  std::vector<int> expected;
  for (int a = 32; a <= 100; a++) expected.push_back(a);
  expected.push_back(111);
  EXPECT_EQ(FreeRam(s), expected);
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(CreateArrays, LargestFirstEachInHighestRunThatFits) {
  CompilerState s;
  SetProgram(s, {"DIM A(5)", "DIM B(20)", "DIM C(5)"});
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  ASSERT_EQ(s.Arrays.Count(), 3);
  // Sorted by size, equal sizes in declaration order.
  EXPECT_EQ(s.Arrays.At(1).name, "B");
  EXPECT_EQ(s.Arrays.At(2).name, "A");
  EXPECT_EQ(s.Arrays.At(3).name, "C");
  EXPECT_EQ(s.Arrays.At(1).address, 91);  // 91..110
  EXPECT_EQ(s.Arrays.At(2).address, 85);  // 85..89: the run must be followed by a free byte
  EXPECT_EQ(s.Arrays.At(3).address, 79);  // 79..83
  EXPECT_EQ(s.FreeRamCount, 80 - 30);
  EXPECT_TRUE(Program(s).empty());
}

TEST(CreateArrays, RepeatedDeclarationKeepsLargestSize) {
  CompilerState s;
  SetProgram(s, {"DIM X(10)", "Y = 2", "DIM X(10)", "DIM Z(20)", "DIM Z(4)", "DIM W(3)", "DIM W(8)"});
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  EXPECT_EQ(Program(s), (Lines{"Y = 2"}));
  ASSERT_EQ(s.Arrays.Count(), 3);
  EXPECT_EQ(s.Arrays.At(1).name, "Z");
  EXPECT_EQ(s.Arrays.At(1).bytes, 20);
  EXPECT_EQ(s.Arrays.At(2).name, "X");
  EXPECT_EQ(s.Arrays.At(2).bytes, 10);
  EXPECT_EQ(s.Arrays.At(3).name, "W");
  EXPECT_EQ(s.Arrays.At(3).bytes, 8);
}

TEST(CreateArrays, DeclarationsWithAsAreLeftForVariables) {
  CompilerState s;
  SetProgram(s, {"DIM N AS WORD", "DIM T(4)"});
  AddFreeRam(s, 32, 47);
  CreateArrays(s);
  EXPECT_EQ(Program(s), (Lines{"DIM N AS WORD"}));
  EXPECT_EQ(s.Arrays.Count(), 1);
}

TEST(CreateArrays, WordArrayTakesTwoBytesPerElement) {
  // "DIM W(10) AS WORD" as the variable declarations leave it; a byte array beside it.
  CompilerState s;
  SetProgram(s, {"DIM W(10), V(3) AS WORD", "DIM B(12) AS BYTE", "X = 1"});
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  EXPECT_EQ(Program(s), (Lines{"X = 1"}));
  EXPECT_EQ(s.ErrorCount, 0);
  ASSERT_EQ(s.Arrays.Count(), 3);
  // Largest first, by bytes: W (20), B (12), V (6).
  EXPECT_EQ(s.Arrays.At(1).name, "W");
  EXPECT_EQ(s.Arrays.At(1).address, 91);
  EXPECT_EQ(s.Arrays.At(1).bytes, 20);
  EXPECT_EQ(s.Arrays.At(1).element.Text(), "WORD");
  EXPECT_EQ(s.Arrays.At(2).name, "B");
  EXPECT_EQ(s.Arrays.At(2).bytes, 12);
  EXPECT_EQ(s.Arrays.At(2).element.Text(), "");
  EXPECT_EQ(s.Arrays.At(3).name, "V");
  EXPECT_EQ(s.Arrays.At(3).bytes, 6);
  EXPECT_EQ(FreeRam(s).size(), 80u - 38u);
}

TEST(CreateArrays, WordArrayCountsItsBytesAgainstTheRun) {
  // 16 free bytes hold 8 words and no more.
  CompilerState s;
  SetProgram(s, {"DIM FITS(7) AS WORD"});
  AddFreeRam(s, 32, 47);
  CreateArrays(s);
  EXPECT_EQ(s.ErrorCount, 0);
  CompilerState t;
  SetProgram(t, {"DIM LARGE(8) AS WORD"});
  AddFreeRam(t, 32, 47);
  CreateArrays(t);
  ASSERT_EQ(t.ErrorCount, 1);
  EXPECT_EQ(t.ErrorMessages[1].rfind("The array LARGE is too large", 0), 0u) << t.ErrorMessages[1];
}

TEST(CreateArrays, EnhancedCoreSpansBanksThroughLinearMemoryOnlyWhenNoBankHoldsTheArray) {
  // A 16F1823-like map: bank 0's 80 bytes, common RAM, 32 bytes of bank 1.
  auto enhanced = [](CompilerState& s) {
    s.Chip.core = ChipCore::Enhanced;
    AddFreeRam(s, 0x20, 0x7F);
    AddFreeRam(s, 0xA0, 0xBF);
  };
  CompilerState fits;
  enhanced(fits);
  SetProgram(fits, {"DIM SMALL(90)"});
  CreateArrays(fits);
  EXPECT_EQ(fits.ErrorCount, 0);
  EXPECT_EQ(fits.Arrays.At(1).address, 37);  // in bank 0 and the common RAM after it

  CompilerState spans;
  enhanced(spans);
  SetProgram(spans, {"DIM BIG(100)"});
  CreateArrays(spans);
  EXPECT_EQ(spans.ErrorCount, 0);
  // 112 linear bytes H'2000'-H'206F'; the highest run of 101 begins at H'200B'.
  EXPECT_EQ(spans.Arrays.At(1).address, 0x200B);
  // Left free: H'20'-H'2A' of bank 0, the common RAM and H'BF' (the linear H'206F').
  std::vector<int> left;
  for (int a = 0x20; a <= 0x2A; a++) left.push_back(a);
  for (int a = 0x70; a <= 0x7F; a++) left.push_back(a);
  left.push_back(0xBF);
  EXPECT_EQ(FreeRam(spans), left);

  CompilerState classic;
  AddFreeRam(classic, 0x20, 0x7F);
  AddFreeRam(classic, 0xA0, 0xBF);
  SetProgram(classic, {"DIM BIG(100)"});
  CreateArrays(classic);
  EXPECT_EQ(classic.ErrorCount, 1) << "the classic core has no linear memory";
}

TEST(CreateArrays, LinearArrayStaysWithinOne256BytePage) {
  // Linear H'2000'-H'222F' from seven banks: the highest 200 bytes (from H'2167') would
  // cross H'2200', so the array ends just below it.
  CompilerState s;
  s.Chip.core = ChipCore::Enhanced;
  for (int bank = 0; bank < 7; bank++) AddFreeRam(s, bank * 0x80 + 0x20, bank * 0x80 + 0x6F);
  SetProgram(s, {"DIM BIG(200)"});
  CreateArrays(s);
  ASSERT_EQ(s.ErrorCount, 0);
  const int start = s.Arrays.At(1).address;
  EXPECT_EQ(start >> 8, (start + 199) >> 8);
  EXPECT_EQ(start, 0x2200 - 200);
}

TEST(CreateArrays, AStringLivesInItsArrayWithoutVariableEntries) {
  // The declarations DIM TEXT AS STRING and DIM N AS WORD left these entries; T is a
  // byte variable that happens to share an array's name, TEXT_H a byte variable of the
  // program's own (a string has no high byte), which stays.
  CompilerState s;
  const Lines names = {"TEXT", "TEXT_H", "N", "N_H", "T"};
  const Lines types = {"STRING", "", "WORD", "", ""};
  for (size_t i = 0; i < names.size(); i++) {
    s.Variables.Append(names[i], kestrel::VarType::Parse(types[i]));
  }
  SetProgram(s, {"DIM TEXT(20)", "DIM T(4)"});
  AddFreeRam(s, 32, 63);
  CreateArrays(s);
  Lines left;
  for (int i = 1; i <= s.Variables.Count(); i++) left.push_back(s.Variables.NameAt(i) + ":" + s.Variables.TypeAt(i).Text());
  EXPECT_EQ(left, (Lines{"TEXT_H:", "N:WORD", "N_H:", "T:"}));
  EXPECT_EQ(s.Arrays.Count(), 2);
  EXPECT_EQ(s.FreeRamCount, 32 - 20 - 4);
}

TEST(CreateArrays, RunsNeverSpanGapsBetweenBanks) {
  // Optimised or not, a run is 16 bytes at most; SMALL takes the highest (/O0) or the
  // one in bank 1 (optimised).
  struct Case {
    bool optimise;
    int bankOneFirst;
    int small;
  };
  for (const Case& c : {Case{false, 0, 277}, Case{true, 0, 277}, Case{true, 0xA0, 165}}) {
    SCOPED_TRACE(std::to_string(c.optimise) + " " + std::to_string(c.bankOneFirst));
    CompilerState s;
    s.Optimise = c.optimise;
    SetProgram(s, {"DIM SMALL(10)", "DIM BIG(20)"});
    AddFreeRam(s, 32, 47);  // 16 bytes in bank 0
    if (c.bankOneFirst > 0) AddFreeRam(s, c.bankOneFirst, c.bankOneFirst + 15);  // 16 bytes in bank 1
    AddFreeRam(s, 272, 287);  // 16 bytes in bank 2
    CreateArrays(s);
    ASSERT_EQ(s.Arrays.Count(), 2);
    EXPECT_EQ(s.Arrays.At(1).name, "BIG");
    EXPECT_EQ(s.Arrays.At(1).address, 0);
    EXPECT_EQ(s.Arrays.At(2).name, "SMALL");
    EXPECT_EQ(s.Arrays.At(2).address, c.small);
    EXPECT_EQ(Errors(s), (Lines{"The array BIG is too large to fit in the available memory of the PIC. "
                                "Please reduce the size of this array, or any arrays that are larger."}));
    EXPECT_EQ(s.FreeRamCount, c.bankOneFirst > 0 ? 38 : 22);
  }
}

// The late RAM at the end of the free list (H'110'-H'11F' of a four-bank chip, after
// H'120'-H'16F') takes an array only when no run of the other RAM fits it; then it
// joins the run above it, and the list stays sorted for the variables.
TEST(CreateArrays, LateRamTakesAnArrayOnlyWhenNothingElseFits) {
  CompilerState s;
  SetProgram(s, {"DIM SMALL(10)"});
  AddFreeRam(s, 0x120, 0x16F);
  AddFreeRam(s, 0x110, 0x11F);
  s.LateRamCount = 16;
  CreateArrays(s);
  EXPECT_EQ(s.Arrays.At(1).address, 0x165);
  EXPECT_EQ(s.LateRamCount, 16);
  EXPECT_EQ(FreeRam(s).back(), 0x11F);

  CompilerState large;
  SetProgram(large, {"DIM BIG(90)", "DIM SMALL(3)"});
  AddFreeRam(large, 0x120, 0x16F);
  AddFreeRam(large, 0x110, 0x11F);
  large.LateRamCount = 16;
  CreateArrays(large);
  EXPECT_EQ(Errors(large), Lines{});
  EXPECT_EQ(large.Arrays.At(1).address, 0x115);  // H'115'-H'16E'
  EXPECT_EQ(large.Arrays.At(2).address, 0x111);  // H'111'-H'113'
  EXPECT_EQ(large.LateRamCount, 0);
  EXPECT_EQ(FreeRam(large), (std::vector<int>{0x110, 0x114, 0x16F}));
}

TEST(CreateArrays, StringConstantOutsideAssignmentCreatesSystemArray) {
  CompilerState s;
  SetProgram(s, {" call SHOWTEXT %STRING1%"});
  s.StringTable[++s.StringCount] = "Hello";
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  ASSERT_EQ(s.Arrays.Count(), 1);
  EXPECT_EQ(s.Arrays.At(1).name, "SYSTEMPARRAY");
  EXPECT_EQ(s.Arrays.At(1).bytes, 20);
  EXPECT_EQ(s.Arrays.At(1).address, 91);
  EXPECT_EQ(Program(s), (Lines{" call SHOWTEXT %STRING1%"}));
}

TEST(CreateArrays, SystemArrayHoldsTheLongestConstantPassed) {
  CompilerState s;
  SetProgram(s, {" call SHOWTEXT %STRING1%", " call SHOWTEXT %STRING2%"});
  s.StringTable[++s.StringCount] = "short";
  s.StringTable[++s.StringCount] = std::string(30, 'x');
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  ASSERT_EQ(s.Arrays.Count(), 1);
  EXPECT_EQ(s.Arrays.At(1).bytes, 31);  // length byte + 30 characters
}

TEST(CreateArrays, StringAssignmentNeedsNoSystemArray) {
  CompilerState s;
  SetProgram(s, {"DIM TEXT(20)", "TEXT() = %STRING1%"});
  s.StringTable[++s.StringCount] = "Hello";
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  ASSERT_EQ(s.Arrays.Count(), 1);
  EXPECT_EQ(s.Arrays.At(1).name, "TEXT");
}

TEST(CreateArrays, SizeMayBeAConstantExpression) {
  CompilerState s;
  SetProgram(s, {"DIM A(0x10)", "DIM B(4*5)", "DIM C(3 )"});
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  ASSERT_EQ(s.Arrays.Count(), 3);
  EXPECT_EQ(s.Arrays.At(1).name, "B");
  EXPECT_EQ(s.Arrays.At(1).bytes, 20);
  EXPECT_EQ(s.Arrays.At(2).name, "A");
  EXPECT_EQ(s.Arrays.At(2).bytes, 16);
  EXPECT_EQ(s.Arrays.At(3).bytes, 3);
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST(CreateArrays, ReportsDeclarationsWithoutUsableSize) {
  CompilerState s;
  SetProgram(s, {"DIM A(0)", "DIM B(N)", "DIM (5)", "DIM C(2)"});
  AddFreeRam(s, 32, 111);
  CreateArrays(s);
  EXPECT_EQ(Errors(s), (Lines{"Invalid array declaration: DIM A(0). The size must be a number of at least 1",
                              "Invalid array declaration: DIM B(N). The size must be a number of at least 1",
                              "Invalid array declaration: DIM (5). The size must be a number of at least 1"}));
  ASSERT_EQ(s.Arrays.Count(), 1);
  EXPECT_EQ(s.Arrays.At(1).name, "C");
  EXPECT_TRUE(Program(s).empty());
}

// ---- ProcessArrayReferences -------------------------------------------------------------------

struct ReferenceCase {
  const char* line;
  Lines expected;
};

// The lines as /O0 writes them; OptimisedReferences below has the optimised ones.
class References : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Optimise = false;
    AddArray(s, "BUF", "101", 10);
    AddArray(s, "HIGH", "272", 8);
    AddArray(s, "P", "", 0, "SUB");
  }
  Lines Run(const Lines& lines) {
    SetProgram(s, lines);
    ProcessArrayReferences(s);
    return Program(s);
  }
  CompilerState s;
};

TEST_F(References, WriteAndReadOfDimArray) {
  EXPECT_EQ(Run({"BUF(I) = 5"}),
            (Lines{"SysArrayTemp1 = 5", " bcf STATUS, IRP", "FSR = 101+I", "INDF = SysArrayTemp1"}));
  EXPECT_EQ(Run({"X = BUF(2)"}),
            (Lines{"FSR = 101+2", " bcf STATUS, IRP", "SysArrayTemp1 = INDF", "X = SysArrayTemp1"}));
  EXPECT_TRUE(HasVariable(s, "SysArrayTemp1"));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST_F(References, WordElementMovesBothBytesLowFirst) {
  AddArray(s, "WT", "40", 8);
  s.Arrays.Edit(s.Arrays.Count()).element = VariableKind::Word;
  // A constant index is scaled while compiling; a computed one is doubled at run time.
  EXPECT_EQ(Run({"X = WT(3)"}),
            (Lines{"FSR = 40+6", " bcf STATUS, IRP", " movf INDF,W", " movwf SYSARRAYWORD1", " incf FSR, F",
                   " movf INDF,W", " movwf SYSARRAYWORD1_H", "X = SYSARRAYWORD1"}));
  EXPECT_EQ(Run({"WT(I) = 1000"}),
            (Lines{"SYSARRAYWORD1 = 1000", " bcf STATUS, IRP", "FSR = I", " bcf STATUS, C", " rlf FSR, F",
                   " movlw 40", " addwf FSR, F", " movf SYSARRAYWORD1,W", " movwf INDF", " incf FSR, F",
                   " movf SYSARRAYWORD1_H,W", " movwf INDF"}));
  EXPECT_TRUE(HasVariable(s, "SYSARRAYWORD1"));
  EXPECT_TRUE(HasVariable(s, "SYSARRAYWORD1_H"));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST_F(References, EnhancedCoreMovesWordBytesWithMoviwAndMovwi) {
  s.Chip.core = ChipCore::Enhanced;
  AddArray(s, "WT", std::to_string(0x2010), 8);
  s.Arrays.Edit(s.Arrays.Count()).element = VariableKind::Word;
  EXPECT_EQ(Run({"X = WT(I)"}),
            (Lines{"FSR0L = I", " lslf FSR0L, F", " movlw 16", " addwf FSR0L, F", " movlw 32", " movwf FSR0H",
                   " moviw 0[FSR0]", " movwf SYSARRAYWORD1", " moviw 1[FSR0]", " movwf SYSARRAYWORD1_H",
                   "X = SYSARRAYWORD1"}));
  EXPECT_EQ(Run({"WT(1) = X"}),
            (Lines{"SYSARRAYWORD1 = X", "FSR0L = 16+2", " movlw 32", " movwf FSR0H", " movf SYSARRAYWORD1,W",
                   " movwi 0[FSR0]", " movf SYSARRAYWORD1_H,W", " movwi 1[FSR0]"}));
}

TEST_F(References, WordArrayConstantIndexCountsElements) {
  AddArray(s, "WT", "40", 8);
  s.Arrays.Edit(s.Arrays.Count()).element = VariableKind::Word;
  Run({"WT(3) = 1"});
  EXPECT_EQ(s.ErrorCount, 0);
  Run({"WT(4) = 1"});
  EXPECT_EQ(Errors(s), (Lines{"Index 4 is outside the array WT (elements 0 to 3): WT(4) = 1"}));
}

TEST_F(References, ArrayAboveAddress255SelectsUpperBanks) {
  EXPECT_EQ(Run({"X = HIGH(J)"}),
            (Lines{"FSR = 16+J", " bsf STATUS, IRP", "SysArrayTemp1 = INDF", "X = SysArrayTemp1"}));
  EXPECT_EQ(Run({"HIGH(0) = X"}),
            (Lines{"SysArrayTemp1 = X", " bsf STATUS, IRP", "FSR = 16+0", "INDF = SysArrayTemp1"}));
}

TEST_F(References, ArrayParameterGoesThroughHandler) {
  EXPECT_EQ(Run({"X = P(2)"}),
            (Lines{"FSR = SysPHandler+2", " bcf STATUS, IRP", " btfsc SysPHandler_H,0", " bsf STATUS, IRP",
                   "SysArrayTemp1 = INDF", "X = SysArrayTemp1"}));
  EXPECT_EQ(Run({"P(K) = 7"}),
            (Lines{"SysArrayTemp1 = 7", "FSR = SysPHandler+K", " bcf STATUS, IRP", " btfsc SysPHandler_H,0",
                   " bsf STATUS, IRP", "INDF = SysArrayTemp1"}));
  EXPECT_TRUE(HasVariable(s, "SysPHandler"));
  EXPECT_TRUE(HasVariable(s, "SysPHandler_H"));
}

TEST_F(References, DirectionOfEachCommand) {
  const Lines read = {"FSR = 101+1", " bcf STATUS, IRP", "SysArrayTemp1 = INDF"};
  const Lines write = {" bcf STATUS, IRP", "FSR = 101+1", "INDF = SysArrayTemp1"};
  auto around = [&](const Lines& before, const std::string& line, const Lines& after) {
    Lines all = before;
    all.push_back(line);
    all.insert(all.end(), after.begin(), after.end());
    return all;
  };
  const ReferenceCase cases[] = {
      {"IF BUF(1) = 3 THEN", around(read, "IF SysArrayTemp1 = 3 THEN", {})},
      {"DO WHILE BUF(1) = 0", around(read, "DO WHILE SysArrayTemp1 = 0", {})},
      {"WAIT 5 MS", around({}, "WAIT 5 MS", {})},
      {"Y = BUF(1) + 1", around(read, "Y = SysArrayTemp1 + 1", {})},
      {" movwf BUF(1)", around({}, " movwf SysArrayTemp1", write)},
      {"POT PORTA.0, BUF(1)", around({}, "POT PORTA.0, SysArrayTemp1", write)},
      // Changing part of the element keeps the rest of it.
      {"SET BUF(1).0 1", around(read, "SET SysArrayTemp1.0 1", write)},
      {"ROTATE BUF(1) LEFT", around(read, "ROTATE SysArrayTemp1 LEFT", write)},
      {"BUF(1) += 2", around(read, "SysArrayTemp1 += 2", write)},
      // After a comparison operator written as one character.
      {"IF 3~BUF(1) THEN", around(read, "IF 3~SysArrayTemp1 THEN", {})},
  };
  for (const ReferenceCase& c : cases) EXPECT_EQ(Run({c.line}), c.expected) << c.line;
  EXPECT_EQ(s.ErrorCount, 0);
}

// A loop that tests its condition at the head reads the elements again for every test.
TEST_F(References, LoopHeadsReadElementsOnEveryTest) {
  const Lines read = {"FSR = 101+I", " bcf STATUS, IRP", "SysArrayTemp1 = INDF"};
  auto join = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  EXPECT_EQ(Run({"DO WHILE BUF(I) ~ 0", "I = I + 1", "DO", "LOOP", "LOOP", "X = 1"}),
            join({read, {"DO WHILE SysArrayTemp1 ~ 0", "I = I + 1", "DO", "LOOP"}, read, {"LOOP", "X = 1"}}));
  EXPECT_EQ(Run({"WAIT UNTIL BUF(I) = 0", "X = 1"}),
            join({read, {"DO UNTIL SysArrayTemp1 = 0"}, read, {"LOOP", "X = 1"}}));
  EXPECT_EQ(Run({"WAIT WHILE BUF(I) = 0"}), join({read, {"DO WHILE SysArrayTemp1 = 0"}, read, {"LOOP"}}));
  // Tested at the bottom: the reads stand inside the loop already.
  EXPECT_EQ(Run({"DO", "I = I + 1", "LOOP UNTIL BUF(I) = 0"}),
            join({{"DO", "I = I + 1"}, read, {"LOOP UNTIL SysArrayTemp1 = 0"}}));
  EXPECT_EQ(Run({"DO WHILE BUF(I) = 0", "LOOP UNTIL X = 1"}),
            join({read, {"DO WHILE SysArrayTemp1 = 0", "LOOP UNTIL X = 1"}}));
}

TEST_F(References, TwoReferencesOnOneLineAndCounterPerLine) {
  AddArray(s, "A", "40", 4);
  AddArray(s, "B", "50", 4);
  EXPECT_EQ(Run({"A(1) = B(2)", "X = A(3)"}),
            (Lines{"FSR = 50+2", " bcf STATUS, IRP", "SysArrayTemp2 = INDF", "SysArrayTemp1 = SysArrayTemp2",
                   " bcf STATUS, IRP", "FSR = 40+1", "INDF = SysArrayTemp1",
                   "FSR = 40+3", " bcf STATUS, IRP", "SysArrayTemp1 = INDF", "X = SysArrayTemp1"}));
  EXPECT_EQ(Run({"BUF(I) = BUF(J) + BUF(K)"}),
            (Lines{"FSR = 101+J", " bcf STATUS, IRP", "SysArrayTemp2 = INDF",
                   "FSR = 101+K", " bcf STATUS, IRP", "SysArrayTemp3 = INDF",
                   "SysArrayTemp1 = SysArrayTemp2 + SysArrayTemp3",
                   " bcf STATUS, IRP", "FSR = 101+I", "INDF = SysArrayTemp1"}));
}

TEST_F(References, ElementInsideAnotherIndexIsReadFirst) {
  AddArray(s, "Y", "60", 4);  // after BUF in table order
  EXPECT_EQ(Run({"X = BUF(Y(1))"}),
            (Lines{"FSR = 60+1", " bcf STATUS, IRP", "SysArrayTemp1 = INDF",
                   "FSR = 101+SysArrayTemp1", " bcf STATUS, IRP", "SysArrayTemp2 = INDF",
                   "X = SysArrayTemp2"}));
  // The inner element of a written element is read, whichever array comes first.
  const Lines written = {"FSR = 60+1", " bcf STATUS, IRP", "SysArrayTemp1 = INDF", "SysArrayTemp2 = 5",
                         " bcf STATUS, IRP", "FSR = 101+SysArrayTemp1", "INDF = SysArrayTemp2"};
  EXPECT_EQ(Run({"BUF(Y(1)) = 5"}), written);
  CompilerState other;
  other.Optimise = false;
  AddArray(other, "Y", "60", 4);
  AddArray(other, "BUF", "101", 10);
  SetProgram(other, {"BUF(Y(1)) = 5"});
  ProcessArrayReferences(other);
  EXPECT_EQ(Program(other), written);
}

TEST_F(References, NameInsideLongerWordIsSkipped) {
  AddArray(s, "X", "70", 4);
  EXPECT_EQ(Run({"MAX = X(1)"}),
            (Lines{"FSR = 70+1", " bcf STATUS, IRP", "SysArrayTemp1 = INDF", "MAX = SysArrayTemp1"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST_F(References, UndeclaredArraysAndFunctions) {
  struct Case {
    const char* line;
    const char* error;  // nullptr: no message
  };
  const Case cases[] = {
      {"X = F(2)", "Array/Function F has not been declared"},
      {"X = (A+1)*G(2)", "Array/Function G has not been declared"},
      {" call NOSUCH(X)", "Array/Function NOSUCH has not been declared"},
      {"X = B*(C+1)", nullptr},      // a bracket after an operator groups
      {"IF (A = 1) THEN", nullptr},  // and so does one after a blank
      {"X = A AND(B)", nullptr},
      {"FILL BUF()", nullptr},       // a whole array
      {" retlw 40\t;(", nullptr},    // a character of a string table
      {" movlw LOW(TABLE)", nullptr},
  };
  for (const Case& c : cases) {
    CompilerState t;
    AddArray(t, "BUF", "101", 10);
    SetProgram(t, {c.line});
    ProcessArrayReferences(t);
    EXPECT_EQ(Program(t), (Lines{c.line})) << c.line;
    EXPECT_EQ(Errors(t), c.error ? Lines{c.error} : Lines{}) << c.line;
  }
}

TEST_F(References, UnbalancedBracketsAreReported) {
  Lines out = Run({"X = BUF(2"});
  EXPECT_EQ(Errors(s), (Lines{"Incorrect number of brackets: X = BUF(2"}));
  EXPECT_EQ(out.back(), "X = SysArrayTemp1");
}

TEST_F(References, ArrayNameWithoutIndexIsReported) {
  Lines out = Run({"X = BUF + 1"});
  EXPECT_EQ(out, (Lines{"X = BUF + 1"}));
  EXPECT_EQ(Errors(s), (Lines{"Array BUF is used without an index: X = BUF + 1"}));
}

// A string constant copied into the whole array is the assignment pass's string copy.
TEST_F(References, StringConstantIntoWholeArrayIsLeftForTheStringCopy) {
  EXPECT_EQ(Run({"BUF = %STRING1%"}), (Lines{"BUF = %STRING1%"}));
  EXPECT_EQ(Errors(s), Lines{});
}

// The array parameter P has only a handler, so a variable P is something else.
TEST_F(References, ParameterNameWithoutIndexIsAnotherVariable) {
  EXPECT_EQ(Run({"X = P + P(1)"}),
            (Lines{"FSR = SysPHandler+1", " bcf STATUS, IRP", " btfsc SysPHandler_H,0", " bsf STATUS, IRP",
                   "SysArrayTemp1 = INDF", "X = P + SysArrayTemp1"}));
  EXPECT_EQ(Run({"P = 4"}), (Lines{"P = 4"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

TEST_F(References, ConstantIndexOutsideTheArrayIsReported) {
  Run({"BUF(9) = 1", "X = BUF(0)", "BUF(10) = 1", "X = HIGH(8) + BUF(-1)", "X = P(200)"});
  EXPECT_EQ(Errors(s), (Lines{"Index 10 is outside the array BUF (elements 0 to 9): BUF(10) = 1",
                              "Index -1 is outside the array BUF (elements 0 to 9): X = HIGH(8) + BUF(-1)",
                              "Index 8 is outside the array HIGH (elements 0 to 7): X = HIGH(8) + BUF(-1)"}));
}

TEST_F(References, ArrayTooLargeForRamUsesBaseZero) {
  AddArray(s, "NOROOM", "", 500);
  EXPECT_EQ(Run({"X = NOROOM(3)"}),
            (Lines{"FSR = 0+3", " bcf STATUS, IRP", "SysArrayTemp1 = INDF", "X = SysArrayTemp1"}));
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// The optimised lines: a plain index (a variable plus or minus a constant) is added to the
// base in W, a line that only moves one byte element needs no temporary, and the upper
// part of the indirect address is set only while some array lies above H'FF' or a line
// of the program may set it.
class OptimisedReferences : public ::testing::Test {
 protected:
  void SetUp() override {
    AddArray(s, "BUF", "101", 10);
    AddArray(s, "P", "", 0, "SUB");
    AddArray(s, "WT", "40", 8);
    s.Arrays.Edit(s.Arrays.Count()).element = VariableKind::Word;
    AddArray(s, "LT", "60", 16);
    s.Arrays.Edit(s.Arrays.Count()).element = VariableKind::Long;
  }
  Lines Run(const Lines& lines) {
    SetProgram(s, lines);
    ProcessArrayReferences(s);
    return Program(s);
  }
  void Declare(const std::string& name, const std::string& type) {
    s.Variables.Append(name, VarType::Parse(type));
  }
  CompilerState s;
};

TEST_F(OptimisedReferences, PlainIndexesAndMovesWithoutTemporaries) {
  Declare("FLAG", "BIT");
  Declare("WV", "WORD");
  const Lines pointI = {" movf I,W", " addlw 101", " movwf FSR"};
  auto with = [](Lines lines, std::initializer_list<std::string> more) {
    lines.insert(lines.end(), more);
    return lines;
  };
  const ReferenceCase cases[] = {
      {"BUF(I) = 5", with(pointI, {"INDF = 5"})},
      {"BUF(I) = Y", with(pointI, {"INDF = Y"})},
      {"X = BUF(I)", with(pointI, {"X = INDF"})},
      {"WV = BUF(I)", with(pointI, {"WV = INDF"})},
      {"X = BUF(2)", {"FSR = 101+2", "X = INDF"}},
      {"BUF(0) = 57", {"FSR = 101+0", "INDF = 57"}},
      {"X = BUF(I + 1)", {" movf I,W", " addlw 102", " movwf FSR", "X = INDF"}},
      {"X = BUF(2+I)", {" movf I,W", " addlw 103", " movwf FSR", "X = INDF"}},
      {"X = BUF(I - 1)", {" movf I,W", " addlw 100", " movwf FSR", "X = INDF"}},
      {"X = BUF(PORTB)", {" movf PORTB,W", " addlw 101", " movwf FSR", "X = INDF"}},
      // One element into another: the first waits in a temporary while FSR moves on.
      {"BUF(I) = BUF(I + 1)",
       {" movf I,W", " addlw 102", " movwf FSR", "SysArrayTemp2 = INDF", " movf I,W", " addlw 101", " movwf FSR",
        "INDF = SysArrayTemp2"}},
      // A calculation is worked out into INDF, or reads the element read last from it.
      {"X = BUF(I) + 1", with(pointI, {"X = INDF + 1"})},
      {"BUF(I) = Y + 1", with(pointI, {"INDF = Y + 1"})},
      {"BUF(I) = WV", with(pointI, {"INDF = WV"})},
      {"BUF(I) = PORTB", with(pointI, {"INDF = PORTB"})},
      {"X = BUF(I) + BUF(J)", with(pointI, {"SysArrayTemp1 = INDF", " movf J,W", " addlw 101", " movwf FSR",
                                            "X = SysArrayTemp1 + INDF"})},
      {"BUF(I) = BUF(J) - 1", {" movf J,W", " addlw 101", " movwf FSR", "SysArrayTemp2 = INDF", " movf I,W",
                               " addlw 101", " movwf FSR", "INDF = SysArrayTemp2 - 1"}},
      // A temporary stays where the calculation names FSR or INDF, or where the target
      // cannot take INDF.
      {"BUF(I) = FSR + 1", {"SysArrayTemp1 = FSR + 1", " movf I,W", " addlw 101", " movwf FSR",
                            "INDF = SysArrayTemp1"}},
      {"X = BUF(I) + INDF", with(pointI, {"SysArrayTemp1 = INDF", "X = SysArrayTemp1 + INDF"})},
      {"FLAG = BUF(I)", with(pointI, {"SysArrayTemp1 = INDF", "FLAG = SysArrayTemp1"})},
      {"FSR = BUF(I)", with(pointI, {"SysArrayTemp1 = INDF", "FSR = SysArrayTemp1"})},
      // A condition reads the element read last from INDF; a loop head keeps its
      // temporary, as the element is read again at the foot of the loop.
      {"IF BUF(I) = 3 THEN", with(pointI, {"IF INDF = 3 THEN"})},
      {"IF BUF(I) > BUF(I + 1) THEN", with(pointI, {"SysArrayTemp1 = INDF", " movf I,W", " addlw 102",
                                                    " movwf FSR", "IF SysArrayTemp1 > INDF THEN"})},
      {"IF BUF(I) = INDF THEN", with(pointI, {"SysArrayTemp1 = INDF", "IF SysArrayTemp1 = INDF THEN"})},
      {"DO WHILE BUF(I) = 0", with(pointI, {"SysArrayTemp1 = INDF", "DO WHILE SysArrayTemp1 = 0"})},
      {"BUF(1) += 2", {"FSR = 101+1", "SysArrayTemp1 = INDF", "SysArrayTemp1 += 2", "FSR = 101+1",
                       "INDF = SysArrayTemp1"}},
      // An index that is no plain sum, or a bit, is worked out as before.
      {"X = BUF(I * 2)", {"FSR = 101+I * 2", "X = INDF"}},
      {"X = BUF(FLAG)", {"FSR = 101+FLAG", "X = INDF"}},
      {"X = BUF(I + J)", {"FSR = 101+I + J", "X = INDF"}},
      // An array parameter adds its handler.
      {"X = P(K)", {" movf K,W", " addwf SysPHandler,W", " movwf FSR", "X = INDF"}},
      {"P(K + 2) = 7", {" movf K,W", " addwf SysPHandler,W", " addlw 2", " movwf FSR", "INDF = 7"}},
      // Wider elements: the index doubled in W, the constant scaled with it.
      {"X = WT(I + 1)", {" bcf STATUS, C", " rlf I,W", " addlw 42", " movwf FSR", " movf INDF,W",
                         " movwf SYSARRAYWORD1", " incf FSR, F", " movf INDF,W", " movwf SYSARRAYWORD1_H",
                         "X = SYSARRAYWORD1"}},
      {"X = LT(I)", {" bcf STATUS, C", " rlf I,W", " movwf FSR", " bcf STATUS, C", " rlf FSR,W", " addlw 60",
                     " movwf FSR", " movf INDF,W", " movwf SYSARRAYLONG1", " incf FSR, F", " movf INDF,W",
                     " movwf SYSARRAYLONG1_H", " incf FSR, F", " movf INDF,W", " movwf SYSARRAYLONG1_U",
                     " incf FSR, F", " movf INDF,W", " movwf SYSARRAYLONG1_E", "X = SYSARRAYLONG1"}},
  };
  for (const ReferenceCase& c : cases) EXPECT_EQ(Run({c.line}), c.expected) << c.line;
  // An element in the index of another is read into a temporary first, which indexes the
  // outer element as a plain variable.
  AddArray(s, "NX", "60", 4);
  EXPECT_EQ(Run({"BUF(NX(1)) = 5"}),
            (Lines{"FSR = 60+1", "SysArrayTemp1 = INDF", " movf SysArrayTemp1,W", " addlw 101", " movwf FSR",
                   "INDF = 5"}));
  EXPECT_EQ(s.ErrorCount, 0);
}

// IRP is set or cleared for every access while an array lies above H'FF' or a line may
// set IRP itself.
TEST_F(OptimisedReferences, UpperBankBitOnlyWhenItCanChange) {
  const Lines cleared = {" movf I,W", " addlw 101", " movwf FSR", " bcf STATUS, IRP", "X = INDF"};
  const Lines left = {" movf I,W", " addlw 101", " movwf FSR", "X = INDF"};
  struct Case {
    std::string other;  // a line before the access
    bool setsIrp;
  };
  const Case cases[] = {
      {" bsf STATUS, IRP", true},    {" bsf STATUS, 7", true},      {"SET STATUS.IRP ON", true},
      {"STATUS = 128", true},        {" movwf STATUS", true},       {" comf STATUS, F", true},
      {"ROTATE STATUS LEFT", true},  {" bcf STATUS, C", false},     {" btfss STATUS, Z", false},
      {"X = STATUS", false},         {"IF STATUS.Z = 1 THEN", false}, {" movf STATUS, W", false},
      {" swapf STATUS, W", false},   {" clrf STATUS", false},       {"Y = 1", false},
  };
  for (const Case& c : cases) {
    Lines expected = {c.other};
    const Lines& access = c.setsIrp ? cleared : left;
    expected.insert(expected.end(), access.begin(), access.end());
    EXPECT_EQ(Run({c.other, "X = BUF(I)"}), expected) << c.other;
  }
  // The interrupt handler's restore of the saved STATUS leaves IRP as it was.
  EXPECT_EQ(Run({" swapf SysIntSaveStatus, W", " movwf STATUS", "X = BUF(I)"}),
            (Lines{" swapf SysIntSaveStatus, W", " movwf STATUS", " movf I,W", " addlw 101", " movwf FSR",
                   "X = INDF"}));
  // With an array in bank 2 every access sets the bit; the parameter reads it from its
  // handler.
  AddArray(s, "HIGH", "272", 8);
  EXPECT_EQ(Run({"X = BUF(I)"}), cleared);
  EXPECT_EQ(Run({"HIGH(J) = X"}), (Lines{" bsf STATUS, IRP", " movf J,W", " addlw 16", " movwf FSR", "INDF = X"}));
  EXPECT_EQ(Run({"X = P(1)"}), (Lines{"FSR = SysPHandler+1", " bcf STATUS, IRP", " btfsc SysPHandler_H,0",
                                      " bsf STATUS, IRP", "X = INDF"}));
}

TEST_F(OptimisedReferences, EnhancedCoreLeavesFsr0hWhileEveryArrayIsBelow256) {
  s.Chip.core = ChipCore::Enhanced;
  EXPECT_EQ(Run({"X = BUF(I)"}), (Lines{" movf I,W", " addlw 101", " movwf FSR0L", "X = INDF0"}));
  EXPECT_EQ(Run({"X = WT(I)"}), (Lines{" lslf I,W", " addlw 40", " movwf FSR0L", " moviw 0[FSR0]",
                                       " movwf SYSARRAYWORD1", " moviw 1[FSR0]", " movwf SYSARRAYWORD1_H",
                                       "X = SYSARRAYWORD1"}));
  EXPECT_EQ(Run({" movwi FSR0++", "X = BUF(I)"}),
            (Lines{" movwi FSR0++", " movf I,W", " addlw 101", " movwf FSR0L", " clrf FSR0H", "X = INDF0"}));
  // An array in linear memory sets FSR0H for every access.
  AddArray(s, "LIN", std::to_string(0x2010), 100);
  EXPECT_EQ(Run({"LIN(I + 1) = 3"}),
            (Lines{" movf I,W", " addlw 17", " movwf FSR0L", " movlw 32", " movwf FSR0H", "INDF0 = 3"}));
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// Arbitrary fragments of calls, declarations and references: the passes must finish,
// stay within a bounded number of lines and never read outside a line.
TEST(ArrayPassesOnOddInput, FinishWithoutCrashingOrLooping) {
  const std::vector<std::string> pieces = {"BUF", "(", ")", "()", " ", "=", ",", "X", "1", "+", "*",
                                           " call ", "SHOW", "%STRING1%", "#NR", "DIM ", " AS ", ";",
                                           "SET ", "IF ", "P", "Q(", "))", "(("};
  unsigned seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  for (int trial = 0; trial < 300; trial++) {
    CompilerState s;
    s.Subroutines.Declare("SHOW(A, B(), C AS WORD)");
    s.Subroutines.Declare("SHOWX");
    s.StringTable[++s.StringCount] = "text";
    for (int a = 32; a <= 60; a++) s.VariableAddresses[++s.FreeRamCount] = a;
    Lines program;
    for (int l = 0; l < 6; l++) {
      std::string line = next() % 3 == 0 ? " call SHOW" : (next() % 4 == 0 ? "DIM " : "");
      const int count = 1 + next() % 8;
      for (int k = 0; k < count; k++) line += pieces[next() % pieces.size()];
      program.push_back(line);
    }
    program.push_back("DIM BUF(4)");
    program.push_back("DIM P(2)");
    SetProgram(s, program);
    CreateArrays(s);
    SetSubroutineParameters(s);
    ProcessArrayReferences(s);
    EXPECT_LT(s.ProgramLineCount, 400);
  }
}

}  // namespace
}  // namespace kestrel
