// kestrel --run: the program compiled, assembled and run in gpsim through the real
// binary; the variables and pins at its end, or the first ASSERT that failed.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/bench.h"

namespace {

using bench::RunCommand;
using bench::ShellQuote;
using bench::TempDir;

struct Streams {
  int status = -1;
  std::string out, err;
};

Streams RunKestrel(const std::string& args, const TempDir& dir, const std::string& environment = "") {
  auto r = RunCommand(environment + ShellQuote(KESTREL_BINARY) + " " + args + " 2>stderr.txt", dir.path(), 120);
  return {r.status, r.output, dir.Read("stderr.txt")};
}

std::string Example(const std::string& name) { return std::string(KESTREL_SOURCE_DIR) + "/examples/" + name; }

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The examples print what they leave: counter.bas adds 1 to 10 and counts down by twos;
// blink.bas never ends and runs to the cycle limit, which is no failure.
TEST(RunInSimulator, ExamplesPrintTheirVariablesAndPins) {
  TempDir dir;
  RunCommand("cp " + ShellQuote(Example("counter.bas")) + " " + ShellQuote(Example("blink.bas")) + " .", dir.path());
  Streams counter = RunKestrel("--run counter.bas", dir);
  EXPECT_EQ(counter.status, 0) << counter.out << counter.err;
  EXPECT_EQ(counter.err, "");
  for (const char* line : {"\nRunning COUNTER.BAS in gpsim ...\n", "\nThe program ended after 1500140 cycles",
                           "\nVariables:\n", "\n     TOTAL = 55\n", "\n     I = 2\n", "\nPins:\n",
                           "\n     PORTB = 00000010\n"})
    EXPECT_TRUE(Has(counter.out, line)) << line << "\n" << counter.out;
  EXPECT_TRUE(dir.Exists("counter.hex")) << "--run assembles as --hex does";

  Streams blink = RunKestrel("--run blink.bas", dir);
  EXPECT_EQ(blink.status, 0) << blink.err;
  EXPECT_TRUE(Has(blink.out, "The program had not ended after 10000001 cycles")) << blink.out;
}

// A failed ASSERT names its file and line on standard error and fails the run; the
// values are those at the failure. The ASSERTs before it held.
TEST(RunInSimulator, TheFirstFailedAssertIsReported) {
  TempDir dir;
  dir.Write("check.h", "SUB CHECKSUM\n  ASSERT SUM < 10\nEND SUB\n");
  dir.Write("prog.bas",
            "#chip 16F84A, 4\n#include \"check.h\"\nDIM BIG AS WORD\nBIG = 1000\nSUM = 4\nASSERT BIG = 1000\n"
            "CHECKSUM\nSUM = SUM + 7\nASSERT SUM = 11\nCHECKSUM\nSUM = 0\n");
  Streams r = RunKestrel("--run prog.bas", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "check.h:2: error: ASSERT failed: ASSERT SUM < 10\n");
  EXPECT_TRUE(Has(r.out, "The program stopped at a failed ASSERT after ")) << r.out;
  EXPECT_TRUE(Has(r.out, "\n     SUM = 11\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "\n     BIG = 1000\n")) << r.out;

  dir.Write("ok.bas",
            "#chip 16F628A, 20\nX = 3\nASSERT X = 3\nassert x * 2 = 6\nDIM BUF(3)\nBUF(0) = 4\nBUF(1) = 9\n"
            "BUF(2) = X\nASSERT BUF(1) = 9\n");
  Streams ok = RunKestrel("--run ok.bas", dir);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_TRUE(Has(ok.out, "The program ended after ")) << ok.out;
  EXPECT_TRUE(Has(ok.out, "\n     BUF() = 4, 9, 3\n")) << ok.out;
}

// A word array is printed element by element, each of its two bytes put together, and
// an ASSERT may compare an element as a word.
TEST(RunInSimulator, WordArrayElementsArePrintedAsWords) {
  TempDir dir;
  dir.Write("words.bas",
            "#chip 16F628A, 4\nDIM W(4) AS WORD\nW(0) = 1000\nFOR I = 1 TO 3\n  W(I) = W(I - 1) + 20000\nNEXT\n"
            "ASSERT W(2) = 41000\n");
  Streams r = RunKestrel("--run words.bas", dir);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(Has(r.out, "\n     W() = 1000, 21000, 41000, 61000\n")) << r.out;
}

// A chip whose start-up loads the factory oscillator calibration runs as a chip from the
// factory would: the calibration word is programmed for the run (not in the .hex), the
// program ends and its assertions are checked; OSCCAL holds the word's value.
TEST(RunInSimulator, ChipsWithACalibrationWordRunToTheirEnd) {
  for (const char* chip : {"12F675", "12F629", "16F630"}) {
    TempDir dir;
    dir.Write("cal.bas", std::string("#chip ") + chip + ", 4\nX = 5\nY = X + 2\nASSERT Y = 7\nZ = OSCCAL\n");
    Streams r = RunKestrel("--run cal.bas", dir);
    EXPECT_EQ(r.status, 0) << chip << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "\nThe program ended after ")) << chip << r.out;
    EXPECT_TRUE(Has(r.out, "\n     Y = 7\n")) << chip << r.out;
    EXPECT_TRUE(Has(r.out, "\n     Z = 128\n")) << chip << r.out;
    EXPECT_FALSE(Has(dir.Read("cal.hex"), ":0207FE00")) << chip << ": the .hex carries no calibration word";
  }
}

// For the chip an ASSERT is nothing: the instructions are those of the program without it.
TEST(RunInSimulator, AssertCompilesToNothingForTheChip) {
  TempDir dir;
  dir.Write("with.bas", "#chip 16F84, 4\nX = 3\nASSERT X = 4\nY = X\n");
  dir.Write("without.bas", "#chip 16F84, 4\nX = 3\nY = X\n");
  Streams with = RunKestrel("with.bas", dir), without = RunKestrel("without.bas", dir);
  ASSERT_EQ(with.status, 0) << with.err;
  ASSERT_EQ(without.status, 0) << without.err;
  auto instructions = [&](const std::string& name) {
    std::string kept;
    for (const std::string& line : {dir.Read(name)})
      for (size_t at = 0, end; at < line.size(); at = end + 1) {
        end = line.find('\n', at);
        if (end == std::string::npos) end = line.size();
        const std::string one = line.substr(at, end - at);
        if (!one.empty() && one[0] != ';') kept += one + "\n";
      }
    return kept;
  };
  EXPECT_EQ(instructions("with.asm"), instructions("without.asm"));
  EXPECT_FALSE(Has(dir.Read("with.asm"), "SysAssert"));
  dir.Write("empty.bas", "#chip 16F84, 4\nASSERT\n");
  Streams empty = RunKestrel("empty.bas", dir);
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "empty.bas:2: error: ASSERT needs a condition! Command:ASSERT\n");
}

// Input pins follow the 'run: lines of the program; a line of another form is warned of.
TEST(RunInSimulator, PinStimuliAndCycleLimitFromCommentLines) {
  TempDir dir;
  dir.Write("button.bas",
            "#chip 16F628A, 4\n'run: pin PORTB.0 = 1 at 3000, 0 at 5000, 1 at 9000\n'run: cycles 20000\n"
            "'run: shake the board\nDIR PORTB.0 IN\nDIR PORTB.1 OUT\nPRESSES = 0\nWAIT UNTIL PORTB.0 = 1\n"
            "PRESSES = PRESSES + 1\nWAIT WHILE PORTB.0 = 1\nWAIT UNTIL PORTB.0 = 1\nPRESSES = PRESSES + 1\n"
            "SET PORTB.1 ON\nDO\nLOOP\n");
  Streams r = RunKestrel("--run button.bas", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "button.bas: warning: not a run setting (cycles N, pin PORTB.0 = 1 at 3000): 'run: shake the board\n");
  EXPECT_TRUE(Has(r.out, "had not ended after 20001 cycles")) << r.out;
  EXPECT_TRUE(Has(r.out, "\n     PRESSES = 2\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "\n     PORTB = 00000011\n")) << r.out;
}

// Variables named like the chip's symbols (written C? and BC? in the assembler file) are
// shown under the program's names, a word with its high byte.
TEST(RunInSimulator, ClashingNamesAreShownAsTheProgramWritesThem) {
  TempDir dir;
  dir.Write("names.bas", "#chip 16F628A, 4\nDIM BC AS WORD\nC = 7\nBC = 1000\n");
  Streams r = RunKestrel("--run names.bas", dir);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "\n     C = 7\n")) << r.out;
  EXPECT_TRUE(Has(r.out, "\n     BC = 1000\n")) << r.out;
}

// The settings may stand in a file beside the program instead: prog.run.
TEST(RunInSimulator, SettingsFromASideFile) {
  TempDir dir;
  dir.Write("wait.bas", "#chip 16F84, 4\nDIR PORTB.0 IN\nWAIT UNTIL PORTB.0 = 1\nDONE = 1\n");
  dir.Write("wait.run", "# the button\npin PORTB.0 = 1 at 4000\ncycles 3000\n");
  Streams early = RunKestrel("--run wait.bas", dir);
  EXPECT_EQ(early.status, 0) << early.err;
  EXPECT_TRUE(Has(early.out, "had not ended after 3001 cycles")) << early.out;
  dir.Write("wait.run", "pin PORTB.0 = 1 at 4000\ncycles 9000\n");
  Streams pressed = RunKestrel("--run wait.bas", dir);
  EXPECT_TRUE(Has(pressed.out, "The program ended after 40")) << pressed.out;
  EXPECT_TRUE(Has(pressed.out, "\n     DONE = 1\n")) << pressed.out;
}

// Without gpsim the run is refused, after the compilation; a gpsim that cannot run
// the program is reported too.
TEST(RunInSimulator, WithoutGpsim) {
  TempDir dir;
  dir.Write("prog.bas", "#chip 16F84, 4\nX = 1\n");
  RunCommand("mkdir bin && ln -s \"$(command -v gpasm)\" bin/gpasm", dir.path());
  Streams none = RunKestrel("--run prog.bas", dir, "PATH=" + ShellQuote(dir.File("bin")) + " ");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, "kestrel: error: --run needs gpsim, the simulator, which is not installed (apt-get install gpsim)\n");
  EXPECT_TRUE(Has(none.out, "Program compiled successfully!")) << none.out;
  Streams broken = RunKestrel("--run prog.bas", dir, "KESTREL_GPSIM=/nonexistent/gpsim ");
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.err.rfind("prog.bas: error: gpsim did not run the program", 0), 0u) << broken.err;
}

}  // namespace
