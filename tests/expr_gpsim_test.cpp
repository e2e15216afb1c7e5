// The expression engine's code run in gpsim: assignments and conditions compiled by
// their passes over a hand-made compiler state, framed as a small PIC16F84 program.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/driver/driver.h"
#include "compiler/driver/text.h"
#include "compiler/expr/condition.h"
#include "compiler/passes.h"
#include "tests/expr_fixture.h"
#include "tests/expr_standin_routines.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

// Names that need no equ of their own because p16f84.inc defines them. Write compares the
// upper-cased variable name with this set, so entries must be in upper case. A variable listed
// here gets no RAM address and Address answers -1 for it.
const std::set<std::string> kChipRegisters = {"W",     "F",     "INDF",   "TMR0",   "PCL",        "STATUS",
                                              "FSR",   "PORTA", "PORTB",  "EEDATA", "EEADR",      "PCLATH",
                                              "INTCON", "TRISA", "TRISB", "EECON1", "OPTION_REG", "EECON2"};

using test::DeclareWord;

// A compiled program framed for the simulator, with the RAM address of every variable.
class Frame {
 public:
  // Gives each variable (merged without regard to case) an address from 0x0C and writes
  // the assembler file; every spelling in use gets its own equ line.
  // With routines, the stand-ins for the library's routines follow the program.
  std::string Write(const CompilerState& s, bool routines = false) {
    // Variables come from the compiler state, so Write has to run after the passes: the tests
    // leave their byte variables undeclared, and those get an address only if a pass has added
    // them to s.Variables.
    std::ostringstream out;
    out << "\tlist p=16f84, r=DEC\n#include <p16f84.inc>\n";
    // 0x0C is the first general-purpose RAM byte of the 16F84; the registers below it belong to
    // the chip.
    int next = 0x0C;
    // Assembler symbols are case-sensitive by default, so Sum and SUM each need an equ, though
    // both lead to the same byte. The set stops a repeated spelling from being defined twice.
    std::set<std::string> spellings;
    std::vector<std::string> names;
    for (int i = 1; i <= s.Variables.Count(); i++) names.push_back(s.Variables.NameAt(i));
    if (routines)
      for (const char* name : {"SysCalcTempA", "SysCalcTempA_H", "SysCalcTempB", "SysCalcTempB_H", "SysCalcTempX",
                               "SysCalcTempX_H", "SysDivLoop"})
        names.push_back(name);
    for (const std::string& name : names) {
      std::string upper = UCase(name);
      if (name.empty() || kChipRegisters.count(upper)) continue;
      // The address counter moves only for a name that is new without regard to case; another
      // spelling of a known name takes no further RAM.
      if (!addresses_.count(upper)) addresses_[upper] = next++;
      if (spellings.insert(name).second) out << name << "\tequ\t" << addresses_[upper] << "\n";
    }
    // The last usable byte is 0x4F and next points one past the last one given out, so 0x50 itself
    // still fits. That leaves room for 68 variables. A failure is reported here, but the text is
    // still written.
    EXPECT_LE(next, 0x50) << "the frame's RAM is full";
    out << "\torg 0\n";
    // Program lines count from 1, so index 0 is not part of the program.
    for (int i = 1; i <= s.ProgramLineCount; i++) out << s.ProgramLines[i] << "\n";
    if (routines) out << test::kStandInRoutines;
    out << "\tend\n";
    return out.str();
  }

  // Meaningful only after Write has filled the map. A result of -1 means the name is unknown or is
  // a chip register.
  int Address(const std::string& name) const {
    auto it = addresses_.find(UCase(name));
    return it == addresses_.end() ? -1 : it->second;
  }

 private:
  // Keyed by upper-case name. The entries outlive Write while its address counter restarts at
  // 0x0C, so each program needs a Frame of its own.
  std::map<std::string, int> addresses_;
};

// When assembled is false the run did not happen and bytes is empty, so a test has to check that
// flag before it reads values. In bytes, -1 marks a variable that had no address.
struct Simulation {
  std::string assemblerOutput;
  bool assembled = false;
  std::map<std::string, int> bytes;  // variable -> value read after the run
};

// Appends the program end (and string tables), runs the assignment pass, assembles,
// runs to the end and reads the named byte variables.
Simulation CompileAndSimulate(CompilerState& s, const std::vector<std::string>& variables, bool routines = false) {
  // The program end and the string tables are added as program text first, and the assignment pass
  // then goes over the finished program. Frame::Write comes last because it needs the final lines
  // and variables.
  AppendProgramEnd(s);
  AddStringLookupTables(s);
  CompileAssignments(s);
  // Only an expectation, so the assembler still runs and its output can help to explain the
  // compile error.
  EXPECT_EQ(s.ErrorCount, 0) << s.ErrorMessages[1];
  bench::TempDir dir;
  Frame frame;
  const std::string asmText = frame.Write(s, routines);
  dir.Write("prog.asm", asmText);
  Simulation sim;
  bench::Assembly assembly = bench::Assemble(dir.File("prog.asm"));
  // On failure the whole assembler source is added, because the temporary directory does not
  // outlast this function and the messages refer to lines in that source.
  sim.assemblerOutput = assembly.output + (assembly.ok ? "" : "\n" + asmText);
  sim.assembled = assembly.ok;
  if (!assembly.ok) return sim;
  std::vector<int> addresses;
  // The addresses exist only now that Write has run. An unknown name puts -1 in the list, and the
  // loop below reports -1 for it whatever the simulator returned.
  for (const std::string& v : variables) addresses.push_back(frame.Address(v));
  std::map<int, int> values = bench::RunAndReadRegisters(assembly.codPath, addresses, 2000000);
  for (size_t i = 0; i < variables.size(); i++)
    sim.bytes[variables[i]] = addresses[i] < 0 ? -1 : values[addresses[i]];
  return sim;
}

// Lines are stored from index 1, hence the increment before the store. They are appended in call
// order, which is also the order in which the program runs them.
void AddLines(CompilerState& s, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) s.ProgramLines[++s.ProgramLineCount] = line;
}

// Joins the two halves: V = 1000 is read as low 232 and high 3, and 3 * 256 + 232 gives 1000. Both
// names must have been asked for in the simulation, because operator[] quietly supplies 0 for a
// name that was not read.
int Word(Simulation& sim, const std::string& name) {
  int low = sim.bytes[name], high = sim.bytes[name + "_H"];
  return low < 0 || high < 0 ? -1 : high * 256 + low;
}

// One program runs every case and memory is read once at its end, so each case has a destination
// of its own that no later line overwrites.
TEST(ExprSimulation, ByteAssignments) {
  struct Case {
    const char* line;
    const char* variable;
    int expected;
  };
  // Results are kept modulo 256: 5 - 200 = -195 becomes 61, and 3 - 5 = -2 becomes 254.
  const std::vector<Case> cases = {
      {"C1 = A + Q", "C1", 44},  // 300 wraps
      {"C2 = A - Q", "C2", 100},
      {"C3 = Q - A", "C3", 156},  // borrow
      {"C4 = A AND Q", "C4", 200 & 100},
      {"C5 = A OR Q", "C5", 200 | 100},
      {"C6 = A XOR Q", "C6", 200 ^ 100},
      {"C7 = NOT A", "C7", 255 - 200},
      {"C8 = 0x0F + b'101' + 10", "C8", 30},
      {"C11 = 5 - A", "C11", (5 - 200) & 255},
      {"C12 = (A + Q) & 0xF0", "C12", 44 & 0xF0},
      {"C14 = 3 - 5", "C14", 254},
      {"C15 = A + 1 - Q", "C15", 101},
      {"C16 = A & !Q", "C16", 200 & (255 - 100)},
      {"C17 = 0x1F", "C17", 31},
      {"C18 = b'1010'", "C18", 10},
      {"C19 = Q", "C19", 100},
      {"C22 = FLAGS.3 + FLAGS.0 + FLAGS.1", "C22", 2},  // FLAGS is 9 by then
  };
  CompilerState s;
  // FLAGS goes 0x40, 0x48, then 0x49: Q = 100 has a clear lowest bit, yet any nonzero value sets
  // the target bit. Bit 7 is set and cleared again, NIL clears bit 6, and A - 200 = 0 leaves bit 5
  // clear, which ends at 0x09.
  AddLines(s, {"A = 200", "Q = 100", "C9 = 255", "C9 = C9 + 1", "C10 = 0", "C10 = C10 - 1", "C13 = A",
               "C13 = C13 + Q", "C20 = 7", "C20 = 1 + C20", "C21 = 3", "C21 = C21 - 1", "FLAGS = 0x40",
               "FLAGS.3 = 1", "FLAGS.0 = Q", "FLAGS.7 = 1", "FLAGS.7 = 0", "NIL = 0", "FLAGS.6 = NIL",
               "FLAGS.5 = A - 200"});
  std::vector<std::string> names = {"C9", "C10", "C13", "C20", "C21", "FLAGS"};
  // The cases follow the set-up lines, so they see its final values; C22 adds bits 3, 0 and 1 of
  // FLAGS as 1 + 1 + 0 = 2.
  for (const Case& c : cases) {
    AddLines(s, {c.line});
    names.push_back(c.variable);
  }
  Simulation sim = CompileAndSimulate(s, names);
  ASSERT_TRUE(sim.assembled) << sim.assemblerOutput;
  EXPECT_EQ(sim.bytes["C9"], 0);      // 255 + 1 by incf
  EXPECT_EQ(sim.bytes["C10"], 255);   // 0 - 1 by decf
  EXPECT_EQ(sim.bytes["C13"], 44);    // folded store: addwf C13,F
  EXPECT_EQ(sim.bytes["C20"], 8);
  EXPECT_EQ(sim.bytes["C21"], 2);
  EXPECT_EQ(sim.bytes["FLAGS"], 0b00001001);  // bits written from constants and values
  for (const Case& c : cases) EXPECT_EQ(sim.bytes[c.variable], c.expected) << c.line;
}

TEST(ExprSimulation, WordAssignments) {
  struct Case {
    const char* line;
    const char* variable;
    int expected;
  };
  // These mirror the values the BASIC lines give to V, W2 and Q, so a change there must be made
  // here too. W2 is set by the first case and read by those for R2 and R3, which therefore have to
  // stay behind it.
  const int v = 1000, w2 = v + 300, b = 0x1F;
  const std::vector<Case> cases = {
      {"W2 = V + 300", "W2", w2},
      {"R1 = V - 1001", "R1", 65535},
      {"R2 = V + W2", "R2", v + w2},
      {"R3 = W2 - V", "R3", 300},
      {"R4 = V AND 0x0F0F", "R4", v & 0x0F0F},
      {"R5 = V OR Q", "R5", v | b},
      {"R6 = V XOR 0xFFFF", "R6", v ^ 0xFFFF},
      {"R7 = NOT V", "R7", 0xFFFF ^ v},
      {"R8 = Q + V", "R8", b + v},
      {"R10 = 300 - V", "R10", (300 - v) & 0xFFFF},
      {"R11 = Q", "R11", b},
      {"R12 = 3 - 5", "R12", 65534},
      {"R13 = V & Q", "R13", v & b},
      {"R14 = V", "R14", v},
      {"R15 = 0x1234", "R15", 0x1234},
      {"R16 = V - Q - 1", "R16", v - b - 1},
  };
  CompilerState s;
  // Words must be declared before the lines are compiled. Q is left out on purpose of the width:
  // it stays a byte, so the cases that use it mix a byte with a word.
  for (const char* name : {"SUM", "D", "V", "W2", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10",
                           "R11", "R12", "R13", "R14", "R15", "R16", "R17"})
    DeclareWord(s, name);
  // R11 starts as 0xFFFF so that R11 = Q passes only if the high byte is cleared. R17 would expose
  // a store made too early: 511 + 1000 - 511 is 1000, but if the sum 1511 were already in R17,
  // subtracting R17 would leave 0.
  AddLines(s, {"SUM = 0x00FF", "SUM = SUM + 1", "D = 0x0100", "D = D - 1", "V = 1000", "Q = 0x1F", "R9 = 65535",
               "R9 = R9 + 1", "R11 = 0xFFFF", "R17 = 0x01FF", "R17 = R17 + V - R17"});
  std::vector<std::string> names = {"SUM", "SUM_H", "D", "D_H", "R9", "R9_H", "R17", "R17_H"};
  for (const Case& c : cases) {
    AddLines(s, {c.line});
    names.push_back(c.variable);
    names.push_back(std::string(c.variable) + "_H");
  }
  Simulation sim = CompileAndSimulate(s, names);
  ASSERT_TRUE(sim.assembled) << sim.assemblerOutput;
  EXPECT_EQ(Word(sim, "SUM"), 0x0100);  // carry into the high byte
  EXPECT_EQ(Word(sim, "D"), 0x00FF);    // borrow from the high byte
  EXPECT_EQ(Word(sim, "R9"), 0);
  EXPECT_EQ(Word(sim, "R17"), v);       // the destination read throughout
  for (const Case& c : cases) EXPECT_EQ(Word(sim, c.variable), c.expected) << c.line;
}

TEST(ExprSimulation, StringCopyFillsTheArray) {
  CompilerState s;
  // The text holds an = of its own, while the program line names it only as %STRING1%, the entry
  // at index 1 of this table.
  s.StringTable[1] = "A=B";
  s.StringCount = 1;
  s.ArrayCount = 1;
  s.ArrayTable(1, 1) = "TEXT";
  s.ArrayTable(1, 2) = "64";  // 0x40..0x43, above the frame's variables
  s.ArrayTable(1, 3) = "10";
  s.ArrayTable(1, 4) = "DIM";
  AddLines(s, {"TEXT() = %STRING1%"});
  // The steps of CompileAndSimulate are repeated here because the array lies at a fixed address
  // that Frame does not know, so it has to be read by number instead of by name.
  AppendProgramEnd(s);
  AddStringLookupTables(s);
  CompileAssignments(s);
  ASSERT_EQ(s.ErrorCount, 0);
  bench::TempDir dir;
  Frame frame;
  // Write checks only the end of RAM at 0x50, not the array at 0x40. The frame's variables must
  // therefore stay within 52 bytes, or they would overlap the array.
  dir.Write("prog.asm", frame.Write(s));
  bench::Assembly assembly = bench::Assemble(dir.File("prog.asm"));
  ASSERT_TRUE(assembly.ok) << assembly.output;
  // Reads the length byte, the three characters and one byte beyond. The check on that last byte
  // relies on untouched simulator RAM reading as 0.
  std::map<int, int> ram = bench::RunAndReadRegisters(assembly.codPath, {0x40, 0x41, 0x42, 0x43, 0x44}, 200000);
  EXPECT_EQ(ram[0x40], 3);
  EXPECT_EQ(ram[0x41], 'A');
  EXPECT_EQ(ram[0x42], '=');
  EXPECT_EQ(ram[0x43], 'B');
  EXPECT_EQ(ram[0x44], 0);  // nothing written past the string
}

// ---- conditions -------------------------------------------------------------------------------

struct ConditionCase {
  // Needs at least one entry, because the failure message reads setup[0] without a check; it shows
  // at most the first two.
  std::vector<std::string> setup;  // BASIC assignments run before the test
  std::string condition;
  bool value;                      // the condition's truth for that set-up
};

// Each case's jump sets one bit of a result byte; the bit must be set exactly when the
// condition has the truth value of the sense.
void ExpectConditions(const std::vector<ConditionCase>& cases, const std::vector<std::string>& words = {},
                      bool routines = false) {
  // Each sense gets a fresh state and a program of its own. Testing both means that a jump that is
  // taken every time, or not at all, fails in one of them.
  for (const char* sense : {"TRUE", "FALSE"}) {
    CompilerState s;
    for (const std::string& w : words) DeclareWord(s, w);
    // Rounds up to whole bytes: 92 cases need (92 + 7) / 8 = 12.
    int resultBytes = static_cast<int>(cases.size() + 7) / 8;
    for (int r = 0; r < resultBytes; r++) AddLines(s, {"RES" + std::to_string(r) + " = 0"});
    for (size_t k = 0; k < cases.size(); k++) {
      AddLines(s, cases[k].setup);
      // A copy, so that the case text stays unchanged for the second sense and for the failure
      // message.
      std::string condition = cases[k].condition;
      // The generated code is left in ConditionLines, counted from 1, and is moved into the
      // program before the next case is compiled.
      CompileCondition(s, condition, sense);
      for (int i = 1; i <= s.ConditionLineCount; i++) AddLines(s, {s.ConditionLines[i]});
      std::string n = std::to_string(k);
      // The condition's code decides whether the instruction right after it runs: goto Taken when
      // the truth matches the sense, otherwise it is skipped and goto Next runs. Case 10 sets bit
      // 2 of RES1. The case number keeps labels unique; labels start in the first column and
      // instructions are indented, as the assembler expects.
      AddLines(s, {" goto Taken" + n, " goto Next" + n, "Taken" + n,
                   " bsf RES" + std::to_string(k / 8) + "," + std::to_string(k % 8), "Next" + n});
    }
    std::vector<std::string> names;
    for (int r = 0; r < resultBytes; r++) names.push_back("RES" + std::to_string(r));
    // The set-up lines are still BASIC at this point and are compiled here with the rest. Each
    // runs just before its own condition, so cases can reuse the same variables.
    Simulation sim = CompileAndSimulate(s, names, routines);
    ASSERT_TRUE(sim.assembled) << sim.assemblerOutput;
    bool senseTrue = std::string(sense) == "TRUE";
    for (size_t k = 0; k < cases.size(); k++) {
      int byte = sim.bytes["RES" + std::to_string(k / 8)];
      // A value of -1 means the result byte had no address; its bits would all read as set.
      ASSERT_GE(byte, 0);
      bool taken = (byte >> (k % 8)) & 1;
      EXPECT_EQ(taken, cases[k].value == senseTrue) << cases[k].condition << " with " << cases[k].setup[0] << ", "
                                                    << (cases[k].setup.size() > 1 ? cases[k].setup[1] : "")
                                                    << ", sense " << sense;
    }
  }
}

TEST(ExprSimulation, SimpleByteComparisons) {
  // Covers less, greater and equal, plus both ends of the byte range. Bytes compare unsigned: read
  // as signed, 255 would be -1 and 0 < 255 would come out false.
  const std::vector<std::pair<int, int>> pairs = {{5, 7}, {7, 5}, {6, 6}, {0, 255}, {255, 0}};
  struct Op {
    const char* text;
    std::function<bool(int, int)> test;
  };
  // The engine's operators are single characters: ~ is not equal, { is less or equal and } is
  // greater or equal.
  const std::vector<Op> ops = {{"=", [](int a, int b) { return a == b; }}, {"~", [](int a, int b) { return a != b; }},
                               {"<", [](int a, int b) { return a < b; }},  {">", [](int a, int b) { return a > b; }},
                               {"{", [](int a, int b) { return a <= b; }}, {"}", [](int a, int b) { return a >= b; }}};
  std::vector<ConditionCase> cases;
  for (auto [a, b] : pairs) {
    std::vector<std::string> setup = {"A = " + std::to_string(a), "Q = " + std::to_string(b)};
    for (const Op& op : ops) {
      cases.push_back({setup, std::string("A ") + op.text + " Q", op.test(a, b)});
      // a constant on either side
      cases.push_back({setup, std::string("A ") + op.text + " " + std::to_string(b), op.test(a, b)});
      // The constant comes first here, so for < and > the operands cannot simply be swapped
      // without turning the operator round as well.
      cases.push_back({setup, std::to_string(a) + " " + op.text + " Q", op.test(a, b)});
    }
  }
  // Both sides are constant, so the result does not depend on A; its assignment is there because a
  // case needs a set-up line.
  cases.push_back({{"A = 1"}, "3 = 3", true});
  cases.push_back({{"A = 1"}, "3 ~ 3", false});
  ExpectConditions(cases);
}

TEST(ExprSimulation, BitTestsPlainAndCalculatedConditions) {
  // FLAGS = 8 has only bit 3 set. COUNT.9 lies in the high byte, as bit 1 of COUNT_H. A calculated
  // value is tested in its own width: 255 + 1 wraps to 0 in a byte and is false, while 0x00FF + 1
  // is 0x0100 in a word and true although its low byte is 0.
  std::vector<ConditionCase> cases = {
      {{"FLAGS = 8"}, "FLAGS.3 1", true},
      {{"FLAGS = 8"}, "FLAGS.3 0", false},
      {{"FLAGS = 8"}, "FLAGS.2 off", true},
      {{"FLAGS = 8"}, "FLAGS.3 = 1", true},
      {{"FLAGS = 8"}, "FLAGS.3 = 0", false},
      {{"FLAGS = 8"}, "FLAGS.3", true},
      {{"FLAGS = 8"}, "FLAGS.2", false},
      {{"COUNT = 0x0200"}, "COUNT.9 1", true},
      {{"COUNT = 0x0200"}, "COUNT.8 1", false},
      {{"X = 0"}, "X", false},
      {{"X = 3"}, "X", true},
      {{"X = 255"}, "X + 1", false},
      {{"X = 255"}, "NOT X", false},
      {{"X = 1"}, "1", true},
      {{"X = 1"}, "0", false},
      {{"X = 1"}, "2*3+1", true},
      {{"X = 1", "Y = 1"}, "X - 1 & Y", false},
      {{"X = 2", "Y = 3"}, "X - 1 & Y", true},
      {{"X = 2", "Y = 3"}, "X AND Y", true},  // 2 & 3 = 2
      {{"X = 4", "Y = 3"}, "X AND Y", false},
      {{"COUNT = 0x0100"}, "COUNT", true},  // low byte 0, high byte not
      {{"COUNT = 0"}, "COUNT", false},
      {{"COUNT = 0xFFFF"}, "COUNT + 1", false},
      {{"COUNT = 0x00FF"}, "COUNT + 1", true},
  };
  ExpectConditions(cases, {"COUNT"});
}

// ---- library calls, against the stand-in routines ---------------------------------------------

struct ValueCase {
  // One assignment and the value its destination must hold at the end. With word set, the _H
  // partner is read too and the comparison covers 16 bits, so the destination must also be in the
  // list of declared words.
  const char* line;
  const char* variable;
  int expected;
  bool word;
};

void ExpectValues(const std::vector<std::string>& words, const std::vector<std::string>& setup,
                  const std::vector<ValueCase>& cases) {
  CompilerState s;
  for (const std::string& w : words) DeclareWord(s, w);
  AddLines(s, setup);
  std::vector<std::string> names;
  for (const ValueCase& c : cases) {
    AddLines(s, {c.line});
    names.push_back(c.variable);
    if (c.word) names.push_back(std::string(c.variable) + "_H");
  }
  Simulation sim = CompileAndSimulate(s, names, true);
  ASSERT_TRUE(sim.assembled) << sim.assemblerOutput;
  for (const ValueCase& c : cases)
    EXPECT_EQ(c.word ? Word(sim, c.variable) : sim.bytes[c.variable], c.expected) << c.line;
}

TEST(ExprSimulation, ByteLibraryCalls) {
  // No words are declared, so this is byte arithmetic; division drops the remainder, as in 91 / 10
  // = 9. A true comparison gives 255, not 1, which lets the bitwise operators serve as logic: NOT
  // 255 is 0, and 255 AND 255 stays 255.
  ExpectValues({}, {"A = 13", "Q = 7"},
               {
                   {"M1 = A * Q", "M1", 91, false},
                   {"M2 = A / Q", "M2", 1, false},
                   {"M3 = A * 3 + 1", "M3", 40, false},
                   {"M4 = (A + 2) * (Q - 4)", "M4", 45, false},
                   {"M5 = 200 / A", "M5", 15, false},
                   {"M6 = A * Q / 10", "M6", 9, false},
                   {"E1 = A = 13", "E1", 255, false},
                   {"E2 = A < Q", "E2", 0, false},
                   {"E3 = A > Q AND Q = 7", "E3", 255, false},
                   {"E4 = NOT (A = Q)", "E4", 255, false},
                   {"E5 = A { 13", "E5", 255, false},
                   {"E6 = A } 14", "E6", 0, false},
                   {"E7 = Q ~ 7", "E7", 0, false},
                   {"E8 = 3 = 3", "E8", 255, false},
               });
}

TEST(ExprSimulation, WordLibraryCalls) {
  // The X destinations are undeclared and hence bytes, but their operands are words: 1000 / 4 =
  // 250 fits only after a 16-bit division. P2 = 0x12FF and P3 = 0x1300 have low bytes in the
  // opposite order to their high bytes, so comparing low bytes alone gives the wrong answer.
  ExpectValues({"P", "V", "PQ", "PE", "PF", "PM", "P2", "P3", "PB", "P4", "P5", "PN", "PO"},
               {"P = 300", "V = 1000", "Q = 7", "P2 = 0x12FF", "P3 = 0x1300", "P4 = 0x1210", "P5 = 0x1220"},
               {
                   {"PQ = P * 3", "PQ", 900, true},
                   {"PE = P / 7", "PE", 42, true},
                   {"PF = V / P", "PF", 3, true},
                   {"PM = P * Q", "PM", 2100, true},
                   {"PB = P = 300", "PB", 65535, true},  // true fills a word
                   {"PN = NOT (P = 300)", "PN", 0, true},
                   {"PO = (P = 300) OR (V = 1)", "PO", 65535, true},
                   {"X1 = V / 4", "X1", 250, false},   // byte destination, 16-bit division
                   {"X2 = P < V", "X2", 255, false},
                   {"X3 = P > V", "X3", 0, false},
                   {"X4 = V = 1000", "X4", 255, false},
                   {"X5 = V ~ 1000", "X5", 0, false},
                   {"X6 = P2 < P3", "X6", 255, false},
                   {"X7 = P3 { P2", "X7", 0, false},
                   {"X8 = P2 } P2", "X8", 255, false},
                   {"X9 = P3 > P2", "X9", 255, false},
                   {"X10 = P2 < 0x1300", "X10", 255, false},
                   {"X11 = 0x1300 { P2", "X11", 0, false},
                   {"X12 = P = 44", "X12", 0, false},  // same low byte, other high byte
                   // equal high bytes: the low bytes decide
                   {"X13 = P4 < P5", "X13", 255, false},
                   {"X14 = P5 < P4", "X14", 0, false},
                   {"X15 = P5 > P4", "X15", 255, false},
                   {"X16 = P4 > P5", "X16", 0, false},
                   {"X17 = P5 { P4", "X17", 0, false},
                   {"X18 = P4 } P5", "X18", 0, false},
                   {"X19 = P4 < 0x1220", "X19", 255, false},
                   {"X20 = 0x1220 > P4", "X20", 255, false},
                   {"X21 = Q < P - 293", "X21", 0, false},  // a byte against a word: 7 < 7
               });
}

TEST(ExprSimulation, CalculatedConditions) {
  // NOT ranks below the comparison: with P = 300, NOT P = 299 is true as NOT (P = 299), whereas
  // (NOT P) = 299 would compare 65235 with 299. P = 300 is 0x012C, so P = 44 matches only the low
  // byte and must be false, bit 8 is set and bit 0 is clear.
  std::vector<ConditionCase> cases = {
      {{"A = 5", "Q = 12"}, "A + 7 = Q", true},
      {{"A = 5", "Q = 12"}, "A + 1 = Q", false},
      {{"A = 5", "Q = 12"}, "A - 1 < Q", true},
      {{"A = 5", "Q = 12"}, "A * 3 > Q", true},
      {{"A = 5", "Q = 12"}, "A = 5 AND Q = 12", true},
      {{"A = 5", "Q = 12"}, "A = 5 AND Q = 11", false},
      {{"A = 5", "Q = 12"}, "A = 4 OR Q = 12", true},
      {{"A = 5", "Q = 12"}, "NOT A = 5", false},
      {{"P = 300", "A = 5"}, "P = 300", true},
      {{"P = 300", "A = 5"}, "P = 44", false},
      {{"P = 300", "A = 5"}, "P > A", true},
      {{"P = 300", "A = 5"}, "P < 256", false},
      {{"P = 300", "A = 5"}, "P { 300", true},
      {{"P = 300", "A = 5"}, "A } P", false},
      {{"P = 300", "A = 5"}, "P / 100 = 3", true},
      {{"P = 300", "A = 5"}, "NOT P = 300", false},
      {{"P = 300", "A = 5"}, "NOT P = 299", true},
      {{"P = 300", "A = 5"}, "P = 300 AND NOT A = 4", true},
      {{"P = 300", "A = 5"}, "NOT (P > 1 OR A = 5)", false},
      {{"FLAGS = 8"}, "FLAGS.3 = 1 AND FLAGS.2 = 0", true},
      {{"FLAGS = 8"}, "FLAGS.3 = 1 AND FLAGS.2 = 1", false},
      {{"P = 300"}, "P.8 = 1 AND P.0 = 0", true},
  };
  // P has to be declared as a word for each run, and the routines are needed because these
  // conditions calculate values before testing them.
  ExpectConditions(cases, {"P"}, true);
}

}  // namespace
}  // namespace kestrel
