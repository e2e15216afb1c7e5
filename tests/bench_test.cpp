// The test bench itself, on hand-written assembler programs: gpasm's verdict, gpsim's
// RAM, registers, pins, cycle counts, logged writes and input stimuli, and the time
// limits that keep a hanging tool from stalling the suite.
#include "tests/support/bench.h"
#include "tests/support/cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bench {
namespace {

// A program frame: the chip's LIST and include lines, the given body after the reset
// vector, and BASPROGRAMEND.
std::string Program(const std::string& chip, const std::string& body) {
  // With r=DEC the bare equ values 12 and 13 are decimal, so the tests read these variables back
  // as Ram(12) and Ram(13). The goto sits at address 0 and the retfie at 4, so the body starts at
  // 5. The body must end in a newline, because BASPROGRAMEND has to begin its own line to be a
  // label.
  return " LIST p=" + chip + ", r=DEC\n#include <P" + chip + ".inc>\n __CONFIG _WDT_OFF\n" +
         "COUNTER\tequ\t12\nCOUNTER_H\tequ\t13\n ORG 0\n goto Start\n ORG 4\n retfie\nStart\n" + body +
         "BASPROGRAMEND\n sleep\n goto $\n END\n";
}

Assembly AssembleText(const TempDir& dir, const std::string& text) {
  // The file name is fixed, so a second call with the same directory overwrites the first program.
  dir.Write("prog.asm", text);
  return Assemble(dir.File("prog.asm"));
}

TEST(Bench, ReadsRamRegistersPinsAndCycles) {
  TempDir dir;
  // Bank 1 for TRISB, then 7 single-cycle instructions in bank 0.
  const std::string body =
      " bsf STATUS,RP0\n clrf TRISB\n bcf STATUS,RP0\n movlw 5\n movwf COUNTER\n incf COUNTER,F\n"
      " movlw 1\n movwf COUNTER_H\n movlw 0x5A\n movwf PORTB\n bsf PORTB,7\n";
  Assembly a = AssembleText(dir, Program("16F84A", body));
  ASSERT_TRUE(a.ok) << a.output;
  // The body has 11 one-word instructions from address 5 on, which puts the label at 16.
  EXPECT_EQ(LabelAddress(a.listing, "BASPROGRAMEND"), 5 + 11);  // after the vectors
  Simulation sim = RunProgram(a.codPath);  // the PIC16F84A runs on gpsim's PIC16F84
  ASSERT_TRUE(sim.ok) << sim.problem;
  EXPECT_TRUE(sim.reachedEnd);
  EXPECT_FALSE(sim.hitCycleLimit);
  EXPECT_EQ(sim.Ram(12), 6);
  EXPECT_EQ(sim.Ram(13), 1);
  EXPECT_EQ(sim.Ram(7), -1);  // unimplemented
  // PORTB gets 0x5A, and setting bit 7 makes it 0xDA. The bsf works on the port and not on W,
  // which therefore still holds 0x5A below.
  EXPECT_EQ(sim.Register("PORTB"), 0xDA);
  EXPECT_EQ(sim.Register("trisb"), 0);
  EXPECT_EQ(sim.Register("W"), 0x5A);
  // An unknown register name reads as -1, a value no 8-bit register can hold.
  EXPECT_EQ(sim.Register("NOSUCH"), -1);
  EXPECT_EQ(sim.Pin("PORTB", 7), 1);
  EXPECT_EQ(sim.Pin("PORTB", 0), 0);
  // goto (2 cycles) + 11 instructions; gpsim counts the cycle it stops in.
  EXPECT_GE(sim.cycles, 13);
  EXPECT_LE(sim.cycles, 14);
}

TEST(Bench, VariablesByTheirEquLines) {
  const std::string text = ";Set aside memory locations for variables\nCOUNTER\tequ\t12\ncounter_h equ 13\nX equ\n";
  EXPECT_EQ(VariableAddress(text, "COUNTER"), 12);
  EXPECT_EQ(VariableAddress(text, "COUNTER_H"), 13);
  // An equ line without a value counts as not found, and so does COUNT, which is only the
  // beginning of two declared names.
  EXPECT_EQ(VariableAddress(text, "X"), -1);
  EXPECT_EQ(VariableAddress(text, "COUNT"), -1);
  EXPECT_EQ(ListedChip("\tLIST\tp=16F877A, r=DEC\n"), "16F877A");
  EXPECT_EQ(GpsimModel("16F84A"), "p16f84");
  EXPECT_EQ(GpsimModel("12F675"), "p12f675");
  EXPECT_EQ(ChipRegisterAddresses("16F877A").at("TRISD"), 0x88);
}

TEST(Bench, EndlessLoopStopsAtTheCycleLimitAndLogsWrites) {
  TempDir dir;
  // One pass takes 4 cycles: bsf and bcf take one each, goto takes two.
  const std::string body = " bsf STATUS,RP0\n clrf TRISB\n bcf STATUS,RP0\nLoop\n bsf PORTB,1\n bcf PORTB,1\n goto Loop\n";
  Assembly a = AssembleText(dir, Program("16F84", body));
  ASSERT_TRUE(a.ok) << a.output;
  SimOptions options;
  options.cycleLimit = 100;
  options.logWrites = {"PORTB"};
  Simulation sim = RunProgram(a.codPath, options);
  ASSERT_TRUE(sim.ok) << sim.problem;
  EXPECT_FALSE(sim.reachedEnd);
  EXPECT_TRUE(sim.hitCycleLimit);
  EXPECT_GE(sim.cycles, 100);
  // The upper bound leaves room for a small overrun past the limit of 100.
  EXPECT_LE(sim.cycles, 102);
  std::vector<int> values = sim.WritesTo("portb");
  ASSERT_GE(values.size(), 10u);
  EXPECT_EQ(values[0], 2);
  EXPECT_EQ(values[1], 0);
  // The loop is 4 cycles long: every rise is 4 cycles after the last.
  std::vector<long> rises;
  // Only PORTB is logged in this run, so the register of each write needs no check. Writing 2 is
  // the bsf raising bit 1, writing 0 is the bcf.
  for (const RegisterWrite& w : sim.writes)
    if (w.value == 2) rises.push_back(w.cycle);
  ASSERT_GE(rises.size(), 3u);
  EXPECT_EQ(rises[2] - rises[1], 4);
  EXPECT_EQ(rises[1] - rises[0], 4);
}

TEST(Bench, StimulusDrivesAnInputPin) {
  TempDir dir;
  // RB0 and RB1 are inputs; PORTB is copied into COUNTER until the cycle limit.
  const std::string body = "Loop\n movf PORTB,W\n movwf COUNTER\n goto Loop\n";
  Assembly a = AssembleText(dir, Program("16F628A", body));
  ASSERT_TRUE(a.ok) << a.output;
  // Each call simulates the same assembled program again from reset and uses the cycle limit as
  // the moment of sampling. The copy loop takes 4 cycles, so COUNTER lags the pins slightly; the
  // chosen moments lie at least 10 cycles from any edge. The mask keeps RB0 as 1 and RB1 as 2.
  auto levelsAt = [&](long cycle) {
    SimOptions options;
    options.cycleLimit = cycle;
    options.setup = PinStimulus("portb0", {{100, 1}, {200, 0}}, 0, 1000);  // high 100..200 of every 1000
    for (const std::string& line : PinStimulus("PORTB1", {{150, 1}})) options.setup.push_back(line);
    Simulation sim = RunProgram(a.codPath, options);
    EXPECT_TRUE(sim.ok) << sim.problem;
    return sim.Ram(12) & 3;
  };
  EXPECT_EQ(levelsAt(90), 0);
  EXPECT_EQ(levelsAt(140), 1);
  EXPECT_EQ(levelsAt(190), 3);
  // RB0 fell at 200 while RB1 has stayed high since 150, which leaves 2.
  EXPECT_EQ(levelsAt(400), 2);
  // Cycle 1160 is 160 into RB0's second period, so RB0 is high again. RB1 was given no period and
  // keeps its level, giving 3.
  EXPECT_EQ(levelsAt(1160), 3);  // RB0 again in the second period
}

TEST(Bench, ChipsOfTheTestMatrixRun) {
  for (const char* chip : {"16F84", "16F628A", "16F877A", "12F675", "16F88"}) {
    TempDir dir;
    // Address 0x30 is general purpose RAM in bank 0 on all five chips.
    Assembly a = AssembleText(dir, Program(chip, " movlw 42\n movwf 0x30\n"));
    ASSERT_TRUE(a.ok) << chip << a.output;
    Simulation sim = RunProgram(a.codPath);
    ASSERT_TRUE(sim.ok) << chip << sim.problem;
    EXPECT_TRUE(sim.reachedEnd) << chip;
    EXPECT_EQ(sim.Ram(0x30), 42) << chip;
    // The flags may differ between chips, so this asks only that the register is found, not what
    // it holds.
    EXPECT_EQ(sim.Register("STATUS") >= 0, true) << chip;
  }
}

TEST(Bench, AssemblerErrorsAreSeen) {
  TempDir dir;
  Assembly a = AssembleText(dir, Program("16F84", " movwf NOSUCHREGISTER\n"));
  EXPECT_FALSE(a.ok);
  EXPECT_NE(a.output.find("Error"), std::string::npos);
  // Missing input files must come back as a failed result that the caller can test.
  EXPECT_FALSE(Assemble(dir.File("missing.asm")).ok);
  EXPECT_FALSE(RunProgram(dir.File("missing.cod")).ok);
}

TEST(Bench, CommandsAreStoppedAtTheirTimeLimit) {
  TempDir dir;
  CommandResult r = RunCommand("sleep 20", dir.path(), 1);
  EXPECT_TRUE(r.timedOut);
  CommandResult flood = RunCommand("yes", dir.path(), 1);
  EXPECT_TRUE(flood.timedOut);
  // The shift binds tighter than the bitwise or, so the bound is 4194304 + 4096 = 4198400 bytes.
  // An endless writer must be cut off in time and must not fill memory meanwhile.
  EXPECT_LE(flood.output.size(), 4u << 20 | 4096u);
  CommandResult fine = RunCommand("echo hello; exit 3", dir.path(), 5);
  EXPECT_FALSE(fine.timedOut);
  // The status is the exit code itself, not the raw wait status that would carry it in the high
  // byte.
  EXPECT_EQ(fine.status, 3);
  EXPECT_EQ(fine.output, "hello\n");
}

TEST(SimulationCases, ExpectationLinesAreRead) {
  SimulationCase c = ParseCase(
      "' comment\n"
      "'@expect COUNTER = 0x1F\n"
      "  '@expect word TOTAL >= 300\n"
      ";@expect PORTB.7 = 1\n"
      "'@expect cycles < 0b1000\n"
      "'@expect writes portb = 1 0 1\n"
      "'@expect error Duplicate definition for X\n"
      "'@expect asm  movwf  PORTB\n"
      "'@expect noend\n"
      "'@cycles 5000\n"
      "'@processor p16f84\n"
      "'@script node nb0\n"
      "'@drive portb0 500=1 0x384=0 period 1000\n"
      "'@switches /O:OUT.ASM\n"
      "X = 1 '@expect is only read at the start of a line\n");
  EXPECT_TRUE(c.problems.empty());
  // Eight lines start with @expect, but noend only clears expectEnd and adds no entry, which
  // leaves seven.
  ASSERT_EQ(c.expectations.size(), 7u);
  EXPECT_EQ(c.expectations[0].kind, Expectation::kValue);
  EXPECT_EQ(c.expectations[0].name, "COUNTER");
  EXPECT_EQ(c.expectations[0].value, 31);
  EXPECT_EQ(c.expectations[1].kind, Expectation::kWord);
  EXPECT_EQ(c.expectations[1].op, ">=");
  EXPECT_EQ(c.expectations[2].kind, Expectation::kBit);
  EXPECT_EQ(c.expectations[2].name, "PORTB");
  EXPECT_EQ(c.expectations[2].bit, 7);
  EXPECT_EQ(c.expectations[3].kind, Expectation::kCycles);
  EXPECT_EQ(c.expectations[3].value, 8);
  EXPECT_EQ(c.expectations[4].values, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(c.expectations[5].text, "Duplicate definition for X");
  EXPECT_EQ(c.expectations[6].kind, Expectation::kAsm);
  EXPECT_FALSE(c.expectEnd);
  EXPECT_EQ(c.options.cycleLimit, 5000);
  EXPECT_EQ(c.options.processor, "p16f84");
  std::vector<std::string> setup = {"node nb0"};
  for (const std::string& line : PinStimulus("portb0", {{500, 1}, {900, 0}}, 0, 1000)) setup.push_back(line);
  // Setup lines keep the order of the source: the script line first, then those the drive line
  // expands to. Its 0x384 is cycle 900, so step times may be hexadecimal.
  EXPECT_EQ(c.options.setup, setup);
  // No line asks for this log directly; expecting writes to portb is what turns it on.
  EXPECT_EQ(c.options.logWrites, (std::vector<std::string>{"portb"}));
  EXPECT_EQ(c.switches, "/O:OUT.ASM");
}

TEST(SimulationCases, MisspeltLinesAreProblems) {
  // Each line breaks one rule, such as an unknown keyword, a missing operator or value, a bit
  // number above 7, a negative limit or a drive step without its level. Exactly one problem and no
  // expectation must result, since a typing error that passed unnoticed would leave a case
  // checking less than it seems to.
  for (const char* line : {"'@expct X = 1", "'@expect X", "'@expect X = twelve", "'@expect X == 1",
                           "'@expect PORTB.9 = 1", "'@expect writes portb = a", "'@cycles -5", "'@expect error",
                           "'@drive portb0", "'@drive portb0 500", "'@drive portb0 500=1 period"}) {
    SimulationCase c = ParseCase(std::string(line) + "\n");
    EXPECT_EQ(c.problems.size(), 1u) << line;
    EXPECT_TRUE(c.expectations.empty()) << line;
  }
}

}  // namespace
}  // namespace bench
