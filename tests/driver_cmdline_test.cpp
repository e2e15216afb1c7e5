/*
 * Runs ParseCommandLine on argument lists and checks the settings, the printed text, the go result
 * and the exit status it leaves. Each test makes a fresh Parsed and hands it to Parse, which
 * points both consoles at the stream inside it before the parser runs, so the text can be searched
 * afterwards. Settings are checked even where the source can't be found; the last test creates a
 * real file and expects go to be true.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "compiler/driver/cmdline.h"
#include "compiler/driver/files.h"
#include "compiler/driver/state.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

// Handed to Parse by reference, since a string stream can't be copied and the consoles in s write
// to out. The starting status of -1 can't be mistaken for the 0 or 1 that some tests expect.
struct Parsed {
  CompilerState s;
  std::ostringstream out;
  bool go = false;
  int status = -1;
};

void Parse(Parsed& p, const std::vector<std::string>& args, bool ansi = false) {
  p.s.console = Console(p.out, ansi);
  p.s.diagnostics = Console(p.out, ansi);
  p.go = ParseCommandLine(p.s, args, p.status);
}

TEST(CommandLine, WorkedExample) {
  Parsed p;
  Parse(p, {"-v", "/o:out.asm", "C:\\PROJ\\BLINK.BAS"}, true);
  EXPECT_EQ(p.s.OutputFile, "OUT.ASM");
  EXPECT_EQ(p.s.Verbose, 1);
  EXPECT_EQ(p.s.SourceFile, "C:\\PROJ\\BLINK.BAS");
  EXPECT_EQ(p.s.SourceDir, "C:\\PROJ");
  EXPECT_EQ(p.out.str().find("\x1b[2J"), std::string::npos) << "the screen is cleared only when asked";
  EXPECT_NE(p.out.str().find("Kestrel BASIC (" + p.s.Version + ")\n\nCompiling C:\\PROJ\\BLINK.BAS ...\n"),
            std::string::npos);
  EXPECT_NE(p.out.str().find("\nCannot find C:\\PROJ\\BLINK.BAS!\n"), std::string::npos);
  EXPECT_FALSE(p.go);
  EXPECT_NE(p.status, 0);
}

TEST(CommandLine, SwitchesAreWholeArgumentsNeverPartsOfPaths) {
  // Each row: the arguments, then the source file, verbose and licence expected.
  struct Row {
    std::vector<std::string> args;
    std::string source;
    int verbose;
    bool licence;
  };
  // The names contain switch letters: -V in PROG-V2, -L in MY-LED, /l in /tmp/lab and /v in /var.
  // A parser that searched the joined text would turn on verbose or print the licence for them.
  const Row rows[] = {
      {{"/NC", "PROG-V2.BAS"}, "PROG-V2.BAS", 0, false},
      {{"/NC", "MY-LED.BAS"}, "MY-LED.BAS", 0, false},
      {{"/NC", "/tmp/lab/blink.bas"}, "/TMP/LAB/BLINK.BAS", 0, false},
      {{"/NC", "/var/tmp/kt/blink.bas"}, "/VAR/TMP/KT/BLINK.BAS", 0, false},
      {{"traffic-v2.bas", "-NC"}, "TRAFFIC-V2.BAS", 0, false},
      {{"/nc", "-V", "/d:x/v"}, "", 1, false},
      {{"-nc", "/l", "x.bas"}, "", 0, true},
      {{"/NC", "-L"}, "", 0, true},
  };
  for (const Row& row : rows) {
    Parsed p;
    Parse(p, row.args);
    const std::string shown = row.args.back();
    EXPECT_EQ(p.s.Verbose, row.verbose) << shown;
    const bool licence = p.out.str().find("Copyright (C) 2026 the Kestrel developers") != std::string::npos;
    EXPECT_EQ(licence, row.licence) << shown;
    // The licence ends the run with status 0, so the row with x.bas leaves its source column empty
    // and the source isn't checked.
    if (row.licence) {
      EXPECT_EQ(p.status, 0) << shown;
      EXPECT_NE(p.out.str().find(kContactAddress), std::string::npos);
      continue;
    }
    if (!row.source.empty()) {
      EXPECT_EQ(p.s.SourceFile, row.source) << shown;
      EXPECT_NE(p.out.str().find("Compiling " + row.source + " ..."), std::string::npos) << p.out.str();
    }
  }
}

TEST(CommandLine, PathKeepsItsBlanksAndRootDirectory) {
  Parsed p;
  Parse(p, {"/NC", "C:\\MY PROG.BAS"});
  EXPECT_EQ(p.s.SourceFile, "C:\\MY PROG.BAS");
  // The separator is cut from the drive's root but kept for the Unix root below, where cutting it
  // would leave an empty directory.
  EXPECT_EQ(p.s.SourceDir, "C:");
  EXPECT_EQ(p.s.OutputFile, "C:\\MY PROG.asm");
  EXPECT_EQ(p.out.str().find('\x1b'), std::string::npos) << "no escape codes with /NC or off a terminal";

  Parsed root;
  Parse(root, {"/NC", "/BLINK.BAS"});
  EXPECT_EQ(root.s.SourceDir, "/");
  EXPECT_EQ(root.s.OutputPath, "/BLINK.asm");
}

TEST(CommandLine, ValueSwitchesAndDefaults) {
  Parsed p;
  Parse(p, {"-a:go.bat", "/D:/opt/kestrel", "-nc", "blink", "/O:first.asm", "/o:second.asm"});
  EXPECT_EQ(p.s.BatchFile, "GO.BAT");
  EXPECT_EQ(p.s.BatchPath, "go.bat");
  EXPECT_EQ(p.s.CompilerDir, "/opt/kestrel");
  EXPECT_EQ(p.s.SourceFile, "BLINK");
  EXPECT_EQ(p.s.OutputFile, "FIRST.ASM") << "the first of a repeated switch counts";
  EXPECT_EQ(p.s.OutputPath, "first.asm") << "the file we create keeps the case typed";
  EXPECT_EQ(p.s.Verbose, 0);
}

TEST(CommandLine, UsageTextWithoutFileName) {
  Parsed p;
  Parse(p, {"/NC"});
  EXPECT_FALSE(p.go);
  EXPECT_EQ(p.status, 1);
  const std::string& text = p.out.str();
  // With a start position of 0, rfind can match only at the beginning of the text, so this asks
  // for a prefix.
  EXPECT_EQ(text.rfind("Usage: kestrel [options] program.bas\n\nKestrel BASIC " + p.s.Version + ": ", 0), 0u) << text;
  EXPECT_NE(text.find("\n  -o FILE, /O:FILE    write the assembler file to FILE\n"), std::string::npos);
  EXPECT_NE(text.find("\n  -h, --help          show this text\n"), std::string::npos);
}

// The Unix forms beside the DOS switches: values in the next argument, folders in order.
TEST(CommandLine, UnixOptions) {
  Parsed p;
  // -I takes its folder from the next argument or joined to it, and both forms add to the list in
  // order; for -o only the first value is kept.
  Parse(p, {"--clear", "-I", "lib", "-Iparts", "--hex", "-o", "Out.asm", "-o", "second.asm", "prog.bas"}, true);
  EXPECT_EQ(p.out.str().rfind("\x1b[2J", 0), 0u) << "--clear clears the screen first";
  EXPECT_EQ(p.s.IncludeDirs, (std::vector<std::string>{"lib", "parts"}));
  EXPECT_TRUE(p.s.AssembleHex);
  EXPECT_FALSE(p.s.RunInSimulator);
  EXPECT_EQ(p.s.OutputPath, "Out.asm") << "the first -o counts";
  EXPECT_EQ(p.s.SourcePath, "prog.bas");
  Parsed run;
  Parse(run, {"--run", "-old.bas"});
  EXPECT_TRUE(run.s.RunInSimulator);
  EXPECT_TRUE(run.s.AssembleHex) << "running needs the hex file";
  EXPECT_EQ(run.s.SourcePath, "-old.bas") << "-o joined to more is a file name";
}

TEST(CommandLine, SourceFoundWhateverItsCase) {
  bench::TempDir dir;
  dir.Write("demo/Blink.bas", "X = 1\n");
  // The current directory belongs to the whole process, so it is put back right after the parse,
  // before the checks run.
  std::string cwd = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path());
  Parsed p;
  Parse(p, {"/NC", "DEMO\\BLINK.BAS"});
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(p.go) << p.out.str();
  EXPECT_EQ(p.s.SourceFile, "DEMO\\BLINK.BAS");
  // The output name follows the spelling typed, not the demo/Blink.bas found on disk.
  EXPECT_EQ(p.s.OutputPath, "DEMO\\BLINK.asm");
}

}  // namespace
}  // namespace kestrel
