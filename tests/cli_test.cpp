// The kestrel program as a user runs it.
#include <gtest/gtest.h>

#include "tests/support/bench.h"

namespace {

using bench::RunCommand;
using bench::ShellQuote;
using bench::TempDir;

std::string Kestrel(const std::string& args) { return ShellQuote(KESTREL_BINARY) + " " + args; }

TEST(Cli, NoArgumentsPrintsUsage) {
  TempDir dir;
  auto r = RunCommand(Kestrel(""), dir.path());
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("KESTREL [/D:directory] [/O:output.asm] [/A:filename.bat] [/NC] filename\n"), std::string::npos);
  EXPECT_EQ(r.output.find('\x1b'), std::string::npos) << "plain text when not on a terminal";
}

TEST(Cli, LicenceSwitch) {
  TempDir dir;
  auto r = RunCommand(Kestrel("/L"), dir.path());
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("the Kestrel developers"), std::string::npos);
}

TEST(Cli, MissingSourceWritesNothing) {
  TempDir dir;
  auto r = RunCommand(Kestrel("missing.bas"), dir.path());
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.output.find("Compiling MISSING.BAS ...\n\nCannot find MISSING.BAS!\n"), std::string::npos) << r.output;
  auto listing = RunCommand("ls -A", dir.path());
  EXPECT_EQ(listing.output, "");
}

TEST(Cli, OutputBesideSourceInTypedCaseWithCrLf) {
  TempDir dir;
  dir.Write("demo/blink.bas", "#CHIP 16F84, 4\n");
  auto r = RunCommand(Kestrel("/NC demo/blink.bas"), dir.path());
  EXPECT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(dir.Exists("demo/blink.asm")) << r.output;
  std::string text = dir.Read("demo/blink.asm");
  EXPECT_NE(text.find("\r\n END\r\n"), std::string::npos);
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << "every line ends with CR LF";
}

TEST(Cli, OldErrorLogIsDeletedAndBatchFileRunsAfterSuccess) {
  TempDir dir;
  dir.Write("ERRORS.TXT", "old\n");
  dir.Write("prog.bas", "#chip 16F84, 4\n");
  dir.Write("after.sh", "echo ran > ran.txt\n");
  auto r = RunCommand(Kestrel("/NC /V /A:after.sh prog.bas"), dir.path());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(dir.Exists("ERRORS.TXT"));
  EXPECT_NE(r.output.find("\nAssembling and downloading program ...\n     Calling AFTER.SH\n"), std::string::npos)
      << r.output;
  EXPECT_TRUE(dir.Exists("ran.txt"));
}

// A switch is a whole argument: the "/l" of "/lab", the "/v" of "/var" and the "-v" of
// "traffic-v2.bas" are parts of paths, which are compiled as named.
TEST(Cli, SwitchTextsInsidePathsAreNoSwitches) {
  TempDir dir;
  const std::string program = "#CHIP 16F84, 4\nX = 1\n";
  for (const char* name : {"lab/blink.bas", "var/tmp/kt/blink.bas", "traffic-v2.bas", "my-led.bas"})
    dir.Write(name, program);
  const std::pair<std::string, std::string> runs[] = {
      {"/NC " + ShellQuote(dir.File("lab/blink.bas")), "lab/blink.asm"},
      {"/NC " + ShellQuote(dir.File("var/tmp/kt/blink.bas")), "var/tmp/kt/blink.asm"},
      {"traffic-v2.bas -nc", "traffic-v2.asm"},
      {"-NC my-led.bas", "my-led.asm"},
  };
  for (const auto& [args, output] : runs) {
    auto r = RunCommand(Kestrel(args), dir.path());
    EXPECT_EQ(r.status, 0) << args << "\n" << r.output;
    EXPECT_NE(r.output.find("Program compiled successfully!"), std::string::npos) << args << "\n" << r.output;
    EXPECT_EQ(r.output.find("the Kestrel developers"), std::string::npos) << args << ": no licence";
    EXPECT_TRUE(dir.Exists(output)) << args;
  }
}

TEST(Cli, MissingSourceWithSwitchTextFails) {
  // Before, "-l" in the name showed the licence and exited 0, so a Makefile went on.
  TempDir dir;
  auto r = RunCommand(Kestrel("/NC missing-led.bas"), dir.path());
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("Cannot find MISSING-LED.BAS!"), std::string::npos) << r.output;
}

}  // namespace
