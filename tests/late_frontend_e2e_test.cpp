// The whole compiler on programs with #IFDEF blocks, compiler scripts and functions in
// loop heads.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/bench.h"

namespace {

// Library-style code: one block per chip, a debug block, and a script that computes a
// setting and checks the clock.
std::string Program(const std::string& chip, int mhz) {
  // The literal written to RESULT tells which chip block was kept: 28 for the first list, 77 for
  // the second. TRACE does the same for the other pair, since DEBUG is defined and NODEBUG is not,
  // so 1 is the value to expect. With mhz = 4 the script sets TIMERCOUNT to 4 * 25 = 100, which
  // still fits the BYTE variable COUNT; a clock above 20 takes the ERROR branch.
  return "#CHIP " + chip + ", " + std::to_string(mhz) +
         "\n"
         "#DEFINE DEBUG 1\n"
         "#SCRIPT\n"
         "IF CHIPMHZ > 20 THEN\n"
         "ERROR CLOCK TOO FAST\n"
         "END IF\n"
         "TIMERCOUNT = CHIPMHZ * 25\n"
         "#ENDSCRIPT\n"
         "DIM RESULT AS BYTE\n"
         "DIM COUNT AS BYTE\n"
         "DIM TRACE AS BYTE\n"
         "#IFDEF CHIPNAME 16F84, 16F628A\n"
         "MOVLW 28\n"
         "MOVWF RESULT\n"
         "#ENDIF\n"
         "#IFDEF CHIPNAME 16F877A\n"
         "MOVLW 77\n"
         "MOVWF RESULT\n"
         "#ENDIF\n"
         "#IFDEF DEBUG\n"
         "MOVLW 1\n"
         "MOVWF TRACE\n"
         "#ENDIF\n"
         "#IFDEF NODEBUG\n"
         "MOVLW 2\n"
         "MOVWF TRACE\n"
         "#ENDIF\n"
         "MOVLW TIMERCOUNT\n"
         "MOVWF COUNT\n";
}

TEST(FrontEndEndToEnd, IfdefBlocksAndScriptsInGpsim) {
  for (const char* chip : {"16F628A", "16F877A"}) {
    bench::TempDir dir;
    bench::Run run = bench::CompileAndRun(dir, Program(chip, 4), {"RESULT", "COUNT", "TRACE"});
    // ASSERT rather than EXPECT: without an assembled program the values read below would mean
    // nothing.
    ASSERT_TRUE(run.assembly.ok) << chip << run.assembly.output << run.compilation.asmText;
    EXPECT_EQ(run.compilation.errorLog, "") << chip;
    // The chip is wrapped in std::string because comparing a const char* with a literal would
    // compare addresses, not text.
    EXPECT_EQ(run.values["RESULT"], std::string(chip) == "16F628A" ? 28 : 77) << chip;
    EXPECT_EQ(run.values["COUNT"], 100) << chip;
    EXPECT_EQ(run.values["TRACE"], 1) << chip;
  }
}

TEST(FrontEndEndToEnd, ScriptErrorReachesTheErrorLog) {
  bench::TempDir dir;
  // 32 is above the script's limit of 20. The program is only compiled here, not simulated, as the
  // message is all that matters.
  bench::Compilation c = bench::Compile(dir, Program("16F628A", 32));
  EXPECT_NE(c.errorLog.find("CLOCK TOO FAST"), std::string::npos) << c.run.output;
  EXPECT_NE(c.run.output.find("CLOCK TOO FAST"), std::string::npos);
}

}  // namespace

namespace {

// DO WHILE READKEY = 0 with READKEY a function: the function runs before every test of
// the loop, also when the loop body and the function's result live in bank 1 (the
// filler declarations push them there).
TEST(FunctionLoopEndToEnd, FunctionInLoopHeadRunsOnEveryTest) {
  for (const char* chip : {"16F628A", "16F877A"}) {
    std::string source = "#CHIP " + std::string(chip) + ", 4\n";
    // Declares M101 to M196, 96 one-byte variables, as many as the addresses 0x20 to 0x7F can
    // hold. Starting from 100 gives all the names the same length.
    for (int k = 1; k <= 96; k++) source += "DIM M" + std::to_string(100 + k) + " AS BYTE\n";
    // READKEY gives 0 on calls 1 to 4 and 1 on call 5, so the body runs four times and the loop
    // ends with CALLS = 5 and TESTS = 4. If the call were made only once, ahead of the loop,
    // READKEY would stay 0 and the loop would not end.
    source +=
        "CALLS = 0\n"
        "TESTS = 0\n"
        "DO WHILE READKEY = 0\n"
        "  TESTS = TESTS + 1\n"
        "LOOP\n"
        "FUNCTION READKEY\n"
        "  CALLS = CALLS + 1\n"
        "  READKEY = 0\n"
        "  IF CALLS = 5 THEN READKEY = 1\n"
        "END FUNCTION\n";
    bench::TempDir dir;
    bench::Run run = bench::CompileAndRun(dir, source, {"CALLS", "TESTS", "READKEY"}, 100000);
    ASSERT_TRUE(run.assembly.ok) << chip << run.assembly.output << run.compilation.run.output;
    // Bits 7 and 8 of a data address select the bank, so 0xA0 & 0x180 gives 0x80, bank 1, while
    // 0x20 gives 0. This proves that the filler did its work; otherwise the test could pass
    // without touching bank 1.
    EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, "TESTS") & 0x180, 0x80) << chip;
    EXPECT_EQ(run.values["CALLS"], 5) << chip << run.compilation.asmText;
    EXPECT_EQ(run.values["TESTS"], 4) << chip;
    EXPECT_EQ(run.values["READKEY"], 1) << chip;
  }
}

}  // namespace


namespace {

// Loads the example program and swaps its chip line for the given one. The search is exact in case
// and spacing, and only the first match is replaced. When the line is not found the text comes
// back unchanged, and a file that cannot be opened gives an empty string.
std::string OptionsExample(const std::string& chipLine) {
  std::ifstream in(std::string(KESTREL_SOURCE_DIR) + "/examples/options.bas");
  std::stringstream text;
  text << in.rdbuf();
  std::string source = text.str();
  const std::string original = "#chip 16F628A, 4";
  size_t at = source.find(original);
  if (at != std::string::npos) source.replace(at, original.size(), chipLine);
  return source;
}

TEST(ExampleOptions, KeepsTheCodeOfEachChipAndCountsBlinks) {
  // The two rows mirror each other: the port one chip must use is the port that must not appear
  // for the other.
  struct Chip {
    const char* line;
    const char* port;
    const char* otherPort;
  } chips[] = {{"#chip 16F628A, 4", "PORTB", "PORTD"}, {"#chip 16F877A, 4", "PORTD", "PORTB"}};
  for (const Chip& chip : chips) {
    bench::TempDir dir;
    bench::Run run = bench::CompileAndRun(dir, OptionsExample(chip.line), {"BLINKS", "I"}, 3000000);
    ASSERT_TRUE(run.assembly.ok) << chip.line << run.assembly.output << run.compilation.run.output;
    EXPECT_EQ(run.compilation.errorLog, "") << chip.line;
    EXPECT_NE(run.compilation.asmText.find(std::string("bsf\t") + chip.port + ",0"), std::string::npos) << chip.line;
    // Searches the whole assembly text, so even a stray mention of the other chip's port fails the
    // test.
    EXPECT_EQ(run.compilation.asmText.find(chip.otherPort), std::string::npos) << chip.line;
    EXPECT_NE(run.compilation.asmText.find("movlw\t200"), std::string::npos) << chip.line;  // BLINKMS at 4 MHz
    EXPECT_EQ(run.values["BLINKS"], 3) << chip.line;
    EXPECT_EQ(run.values["I"], 3) << chip.line;
  }
  bench::TempDir dir;
  // The same example at 32 MHz must trip its own clock check; only the error log is looked at.
  bench::Compilation fast = bench::Compile(dir, OptionsExample("#chip 16F628A, 32"));
  EXPECT_NE(fast.errorLog.find("This program needs a clock of 20 MHz or less"), std::string::npos);
}

}  // namespace
