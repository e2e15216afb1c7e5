#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "compiler/driver/cmdline.h"
#include "compiler/driver/files.h"
#include "compiler/driver/state.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

struct Parsed {
  CompilerState s;
  std::ostringstream out;
  bool go = false;
  int status = -1;
};

void Parse(Parsed& p, const std::string& tail, bool ansi = false) {
  p.s.console = Console(p.out, ansi);
  p.go = ParseCommandLine(p.s, tail, p.status);
}

TEST(CommandLine, WorkedExample) {
  Parsed p;
  Parse(p, "-v /o:out.asm C:\\PROJ\\BLINK.BAS", true);
  EXPECT_EQ(p.s.OutputFile, "OUT.ASM");
  EXPECT_EQ(p.s.Verbose, 1);
  EXPECT_EQ(p.s.SourceFile, "C:\\PROJ\\BLINK.BAS");
  EXPECT_EQ(p.s.SourceDir, "C:\\PROJ");
  EXPECT_EQ(p.out.str().rfind("\x1b[2J", 0), 0u) << "screen is cleared first";
  EXPECT_NE(p.out.str().find("Kestrel BASIC (" + p.s.Version + ")\n\nCompiling C:\\PROJ\\BLINK.BAS ...\n"),
            std::string::npos);
  EXPECT_NE(p.out.str().find("\nCannot find C:\\PROJ\\BLINK.BAS!\n"), std::string::npos);
  EXPECT_FALSE(p.go);
  EXPECT_NE(p.status, 0);
}

TEST(CommandLine, SwitchTextsInsideFileNames) {
  Parsed verbose;
  Parse(verbose, "/NC PROG-V2.BAS");
  EXPECT_EQ(verbose.s.Verbose, 1);
  EXPECT_EQ(verbose.s.SourceFile, "PROG2.BAS");

  Parsed licence;
  Parse(licence, "/NC MY-LED.BAS");
  EXPECT_FALSE(licence.go);
  EXPECT_EQ(licence.status, 0);
  EXPECT_NE(licence.out.str().find("Copyright (C) 2026 the Kestrel developers"), std::string::npos);
  EXPECT_NE(licence.out.str().find(kContactAddress), std::string::npos);
}

TEST(CommandLine, BlanksRemovedAndRootDirectory) {
  Parsed p;
  Parse(p, "/NC C:\\MY PROG.BAS");
  EXPECT_EQ(p.s.SourceFile, "C:\\MYPROG.BAS");
  EXPECT_EQ(p.s.SourceDir, "C:");
  EXPECT_EQ(p.s.OutputFile, "C:\\MYPROG.asm");
  EXPECT_EQ(p.out.str().find('\x1b'), std::string::npos) << "no escape codes with /NC or off a terminal";
}

TEST(CommandLine, ValueSwitchesAndDefaults) {
  Parsed p;
  Parse(p, "-a:go.bat /D:/opt/kestrel -nc blink");
  EXPECT_EQ(p.s.BatchFile, "GO.BAT");
  EXPECT_EQ(p.s.BatchPath, "go.bat");
  EXPECT_EQ(p.s.CompilerDir, "/opt/kestrel");
  EXPECT_EQ(p.s.SourceFile, "BLINK");
  EXPECT_EQ(p.s.OutputFile, "BLINK.asm");
  EXPECT_EQ(p.s.OutputPath, "blink.asm") << "the file we create keeps the case typed";
  EXPECT_EQ(p.s.Verbose, 0);
}

TEST(CommandLine, UsageTextWithoutFileName) {
  Parsed p;
  Parse(p, "/NC");
  EXPECT_FALSE(p.go);
  const std::string& text = p.out.str();
  EXPECT_EQ(text.rfind("KESTREL [/D:directory] [/O:output.asm] [/A:filename.bat] [/NC] filename\n\nVersion: ", 0), 0u);
  EXPECT_NE(text.find("\nCommand line switches:\n        /D:directory    Specifies the directory that KESTREL.EXE is in\n"),
            std::string::npos);
  EXPECT_NE(text.find("        /A:filename.bat Batch file to call if compilation is successful\n"), std::string::npos);
  EXPECT_NE(text.find("\nPlease see readme.txt for more info\n"), std::string::npos);
}

TEST(CommandLine, SourceFoundWhateverItsCase) {
  bench::TempDir dir;
  dir.Write("demo/Blink.bas", "X = 1\n");
  std::string cwd = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path());
  Parsed p;
  Parse(p, "/NC DEMO\\BLINK.BAS");
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(p.go) << p.out.str();
  EXPECT_EQ(p.s.SourceFile, "DEMO\\BLINK.BAS");
  EXPECT_EQ(p.s.OutputPath, "DEMO\\BLINK.asm");
}

}  // namespace
}  // namespace kestrel
