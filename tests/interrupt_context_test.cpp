// The interrupt entry of an optimised program copies FSR and PCLATH only when the
// program can change them; the programs still run right in gpsim with the shorter entry.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/bench.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each program sets TICKS to 0 before this text, which then waits for three interrupts and clears
// INTCON.5, the Timer0 interrupt enable, so that counting stops.
const char* const kHandler =
    "ON INTERRUPT Timer0Overflow CALL TICK\n"
    "WAIT UNTIL TICKS = 3\n"
    "INTCON.5 = 0\n"
    "SUB TICK\n  TICKS = TICKS + 1\nEND SUB\n";

struct ContextCase {
  const char* what;
  std::string program;  // after the #chip line
  const char* switches;
  // Both flags are compared for equality, so a needless copy fails the case just as a missing one
  // does.
  bool keepsFsr, keepsPclath;
};

TEST(InterruptContext, EntryCopiesOnlyWhatTheProgramCanChange) {
  const std::string handler = kHandler;
  const ContextCase cases[] = {
      {"neither used", "TICKS = 0\n" + handler, "", false, false},
      {"/O0 keeps the whole entry", "TICKS = 0\n" + handler, "/O0", true, true},
      {"an array: FSR", "DIM BUF(4)\nI = 2\nBUF(I) = 5\nTICKS = 0\n" + handler, "", true, false},
      {"assembler naming INDF", "TICKS = 0\n movf INDF, W\n" + handler, "", true, false},
      {"assembler naming a register by number", "TICKS = 0\n movwf 4\n" + handler, "", true, true},
      {"a string: its table sets PCLATH", "DIM T AS STRING * 6\nT = \"ABC\"\nTICKS = 0\n" + handler, "", true, true},
      {"assembler naming PCLATH", "TICKS = 0\n clrf PCLATH\n" + handler, "", false, true},
  };
  for (const ContextCase& c : cases) {
    SCOPED_TRACE(c.what);
    bench::TempDir dir;
    bench::Compilation r = bench::Compile(dir, "#chip 16F877A, 4\n" + c.program, "prog.bas", c.switches);
    // This ends the whole test, not just the round: the cases after a failed compilation are not
    // tried.
    ASSERT_TRUE(r.errorLog.empty()) << r.errorLog;
    EXPECT_TRUE(Has(r.asmText, "movwf\tSysIntSaveW")) << r.asmText;
    EXPECT_EQ(Has(r.asmText, "movwf\tSysIntSaveFSR"), c.keepsFsr) << r.asmText;
    // Saving and restoring must come as a pair, whichever way the case goes: a restore without its
    // save would load FSR with a stale value.
    EXPECT_EQ(Has(r.asmText, "movwf\tSysIntSaveFSR"), Has(r.asmText, "movf\tSysIntSaveFSR, W"));
    EXPECT_EQ(Has(r.asmText, "movwf\tSysIntSavePCLATH"), c.keepsPclath) << r.asmText;
    // Selecting the handler's page overwrites PCLATH, so this line belongs with the copy: both are
    // there or neither is.
    EXPECT_EQ(Has(r.asmText, "movlw\thigh SysInterruptHandler"), c.keepsPclath) << r.asmText;
  }
}

// A program beyond the first page needs the handler's page selected: PCLATH is kept.
TEST(InterruptContext, ProgramsBeyondTheFirstPageKeepPclath) {
  bench::TempDir dir;
  std::string program = "#chip 16F877A, 4\nTICKS = 0\n" + std::string(kHandler);
  // A page on these chips holds 2048 words, so 2100 one-word instructions pass its end by
  // themselves, and they touch neither FSR nor PCLATH.
  for (int i = 0; i < 2100; i++) program += " nop\n";
  bench::Compilation r = bench::Compile(dir, program);
  ASSERT_TRUE(r.errorLog.empty()) << r.errorLog;
  EXPECT_TRUE(Has(r.asmText, "movwf\tSysIntSavePCLATH"));
  EXPECT_TRUE(Has(r.asmText, "movlw\thigh SysInterruptHandler"));
  EXPECT_FALSE(Has(r.asmText, "movwf\tSysIntSaveFSR"));
}

// The trimmed entry runs: the handler counts its ticks while the main program adds.
TEST(InterruptContext, TrimmedEntryRunsOnClassicChips) {
  for (const char* chip : {"16F877A", "16F628A", "16F88"}) {
    SCOPED_TRACE(chip);
    bench::TempDir dir;
    // With this OPTION_REG value Timer0 runs from the instruction clock through a 1:2 prescaler,
    // so it overflows every 256 * 2 = 512 cycles, many passes of the short loop.
    bench::Run run = bench::CompileAndRun(dir,
                                          std::string("#chip ") + chip + ", 4\n"
                                          "OPTION_REG = B'10000000'\nTICKS = 0\nSUM = 0\n"
                                          "ON INTERRUPT Timer0Overflow CALL TICK\n"
                                          "DO UNTIL TICKS = 20\n  SUM = SUM + 3\n  SUM = SUM - 3\nLOOP\n"
                                          "INTCON.5 = 0\n"
                                          "SUB TICK\n  TICKS = TICKS + 1\nEND SUB\n",
                                          {"TICKS", "SUM"});
    ASSERT_TRUE(run.compilation.errorLog.empty()) << run.compilation.errorLog;
    EXPECT_FALSE(Has(run.compilation.asmText, "SysIntSaveFSR"));
    EXPECT_EQ(run.Variable("TICKS"), 20);
    // Each pass adds 3 and takes it away again, so a total other than 0 would show that an
    // interrupt spoilt W or STATUS in the middle of a sum.
    EXPECT_EQ(run.Variable("SUM"), 0);
  }
}

}  // namespace
