// The kestrel program as a user runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/bench.h"

namespace {

using bench::RunCommand;
using bench::ShellQuote;
using bench::TempDir;

// Only the binary's path is quoted. The arguments go to the shell as they stand, which lets a test
// pass redirections or several options in one string, so a caller must quote a path that needs it.
std::string Kestrel(const std::string& args) { return ShellQuote(KESTREL_BINARY) + " " + args; }

TEST(Cli, NoArgumentsPrintsUsageToStandardError) {
  TempDir dir;
  // The order of the redirections matters: standard error is first pointed at the captured stream,
  // and only then is standard output thrown away. The other way round both would go to /dev/null
  // and nothing would be left to check.
  auto r = RunCommand(Kestrel("2>&1 >/dev/null"), dir.path());
  EXPECT_EQ(r.status, 1);
  // rfind with position 0 can match only at the very start, so this means "begins with". The same
  // idiom is used throughout these tests.
  EXPECT_EQ(r.output.rfind("Usage: kestrel [options] program.bas\n", 0), 0u) << r.output;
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
  // The -A makes ls list dot files too, so an empty listing proves that neither an assembler file
  // nor an error log was left behind.
  auto listing = RunCommand("ls -A", dir.path());
  EXPECT_EQ(listing.output, "");
}

// An assembler file given as the program would be its own output: it stays as it was.
TEST(Cli, OutputNeverOverwritesTheProgram) {
  TempDir dir;
  const std::string program = " movlw 5\n";
  dir.Write("hand.asm", program);
  dir.Write("prog.bas", "#CHIP 16F84, 4\n");
  // Three ways to the same clash: the default output name of hand.asm is hand.asm itself, -o names
  // the program outright, and ./prog.bas is the same file spelled differently, which a plain
  // comparison of the two texts would miss.
  for (const char* command : {"hand.asm", "prog.bas -o prog.bas", "prog.bas /O:./prog.bas"}) {
    auto r = RunCommand(Kestrel(command), dir.path());
    EXPECT_EQ(r.status, 1) << command << "\n" << r.output;
    EXPECT_NE(r.output.find("would be written over the program itself"), std::string::npos) << r.output;
  }
  // Read after the loop, so damage done by any of the three runs would show here.
  EXPECT_EQ(dir.Read("hand.asm"), program);
  EXPECT_EQ(dir.Read("prog.bas"), "#CHIP 16F84, 4\n");
}

TEST(Cli, OutputBesideSourceInTypedCaseWithCrLf) {
  TempDir dir;
  dir.Write("demo/blink.bas", "#CHIP 16F84, 4\n");
  // The command runs one folder above the program, so an output placed in the working directory
  // instead of beside the source would be noticed.
  auto r = RunCommand(Kestrel("/NC demo/blink.bas"), dir.path());
  EXPECT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(dir.Exists("demo/blink.asm")) << r.output;
  std::string text = dir.Read("demo/blink.asm");
  EXPECT_NE(text.find("\r\n END\r\n"), std::string::npos);
  // With CR LF ends an empty line reads CR LF CR LF, so two line feeds side by side can come only
  // from a line ended without its CR.
  EXPECT_EQ(text.find("\n\n"), std::string::npos) << "every line ends with CR LF";
}

TEST(Cli, OldErrorLogIsDeletedAndBatchFileRunsAfterSuccess) {
  TempDir dir;
  // A log left by an earlier run is planted first; a successful compilation has to remove it, not
  // merely write none of its own.
  dir.Write("ERRORS.TXT", "old\n");
  dir.Write("prog.bas", "#chip 16F84, 4\n");
  // The script leaves a file as proof that it was really run, since the "Calling" line alone shows
  // only that the call was announced.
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
  // Each pair holds the arguments and the output expected, relative to the test folder. The first
  // two give the path through dir.File, so that "/lab" and "/var" occur in it with their slash;
  // the last two put the real switch after and before the program, in either case.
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
    // Showing the licence also exits with 0, so the status alone could not tell a compilation from
    // a path mistaken for the licence switch.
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


namespace unix_forms {

// Standard output and standard error of one run, apart.
struct Streams {
  int status = -1;
  std::string out, err;
};

// The shell sends standard error to stderr.txt in the test folder while RunCommand captures the
// rest. Each run overwrites that file, so err belongs to this run alone. The file stays in the
// folder, which matters to a test that lists the folder's contents.
Streams RunApart(const std::string& args, const TempDir& dir) {
  Streams s;
  auto r = RunCommand(Kestrel(args) + " 2>stderr.txt", dir.path());
  s.status = r.status;
  s.out = r.output;
  s.err = dir.Read("stderr.txt");
  return s;
}

TEST(CliUnix, HelpVersionAndBadOptions) {
  TempDir dir;
  struct Case {
    const char* args;
    int status;
    const char* out;  // the start of standard output
    const char* err;  // the start of standard error
  };
  const Case cases[] = {
      {"--help", 0, "Usage: kestrel [options] program.bas\n", ""},
      {"-h", 0, "Usage: kestrel [options] program.bas\n", ""},
      {"/?", 0, "Usage: kestrel [options] program.bas\n", ""},
      {"--version", 0, "Kestrel BASIC 0.1", ""},
      {"--frobnicate prog.bas", 1, "", "kestrel: error: unknown option --frobnicate (kestrel --help lists the options)\n"},
      {"prog.bas -o", 1, "", "kestrel: error: option -o needs a value"},
      {"-I", 1, "", "kestrel: error: option -I needs a value"},
  };
  for (const Case& c : cases) {
    Streams r = RunApart(c.args, dir);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << c.args << "\n" << r.out;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.args << "\n" << r.err;
    // An empty expected text is a prefix of anything, so the check above would pass whatever was
    // printed. Where no message is expected, standard error is therefore compared as a whole.
    if (*c.err == 0) {
      EXPECT_EQ(r.err, "") << c.args;
    }
  }
  // The usage describes this program on this host.
  Streams help = RunApart("--help", dir);
  for (const char* option : {"-o FILE", "-I DIR", "--hex", "--run", "/D:DIR", "/A:SCRIPT", "--clear"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  for (const char* foreign : {"KESTREL.EXE", "drag", "readme.txt", "command prompt"})
    EXPECT_EQ(help.out.find(foreign), std::string::npos) << foreign;
}

TEST(CliUnix, OutputOptionAndIncludeFolders) {
  TempDir dir;
  dir.Write("parts/led.h", "SUB BLINKLED\n SET PORTB.0 ON\nEND SUB\n");
  // The file name is in capitals while the program includes <timing.h>, so on a file system that
  // tells case apart the search has to match names regardless of case.
  dir.Write("lib/TIMING.H", "SUB PAUSE\n WAIT 1 ms\nEND SUB\n");
  dir.Write("prog.bas", "#CHIP 16F84, 4\n#INCLUDE \"led.h\"\n#INCLUDE <timing.h>\nDIR PORTB.0 OUT\nBLINKLED\nPAUSE\nBLINKLED\nPAUSE\n");
  Streams missing = RunApart("prog.bas", dir);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("prog.bas:2: error: Cannot read "), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("prog.bas:3: error: Cannot read "), std::string::npos) << missing.err;

  // An assembler file from the first run would make the later check that prog.asm does not exist
  // fail for the wrong reason.
  RunCommand("rm prog.asm", dir.path());
  // Writing a file into it is what creates the folder out before the compiler is told to write
  // there.
  dir.Write("out/.keep", "");
  // The include option is given in both its forms, with the value apart (-I parts) and joined on
  // (-Ilib).
  Streams found = RunApart("-I parts -Ilib -o out/first.asm prog.bas", dir);
  EXPECT_EQ(found.status, 0) << found.out << found.err;
  EXPECT_EQ(found.err, "");
  ASSERT_TRUE(dir.Exists("out/first.asm"));
  EXPECT_FALSE(dir.Exists("prog.asm"));
  EXPECT_NE(dir.Read("out/first.asm").find("call\tBLINKLED"), std::string::npos);
  EXPECT_NE(dir.Read("out/first.asm").find("call\tPAUSE"), std::string::npos);
  bench::Assembly assembled = bench::Assemble(dir.File("out/first.asm"));
  EXPECT_TRUE(assembled.ok) << assembled.output;
}

// Errors and warnings go to standard error, one "file:line: error: message" line each,
// the results to standard output; ERRORS.TXT keeps its form.
TEST(CliUnix, MessagesForEditors) {
  TempDir dir;
  dir.Write("sub/bad.bas", "#CHIP 16F84, 4\nX = 1\nGOTO NOWHERE\nWAIT 5\nX = Y + 1\n");
  Streams r = RunApart("sub/bad.bas", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "sub/bad.bas:4: error: Delay units not defined! Command:WAIT 5\n"
            "sub/bad.bas:3: error: GOTO to a label that does not exist: NOWHERE in GOTO NOWHERE\n")
      << r.err;
  EXPECT_NE(r.out.find("Compiling SUB/BAD.BAS ...\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
  // The log is written in the working directory, not in sub, and its entries lack the word
  // "error:" that standard error has.
  EXPECT_NE(dir.Read("ERRORS.TXT").find("\nsub/bad.bas:4: Delay units not defined! Command:WAIT 5"), std::string::npos)
      << dir.Read("ERRORS.TXT");

  dir.Write("warn.bas", "#CHIP 16F84, 4\nX = Y + 1\n");
  Streams w = RunApart("warn.bas", dir);
  EXPECT_EQ(w.status, 0);
  EXPECT_EQ(w.err, "warn.bas:2: warning: Y is read but never written (X = Y + 1)\n");
  EXPECT_NE(w.out.find("Program compiled successfully!\n"), std::string::npos);
  // --verbose is /V: the passes and the summary, on standard output.
  Streams v = RunApart("--verbose warn.bas", dir);
  EXPECT_EQ(v.status, 0);
  EXPECT_NE(v.out.find("\nSummary:\n"), std::string::npos) << v.out;
  EXPECT_NE(v.out.find("WAIT ... (Found 0)"), std::string::npos) << v.out;
  // The extra detail must leave standard error as it was without the option.
  EXPECT_EQ(v.err, w.err);
}

// On a terminal the screen is cleared only when asked, and the report keeps its
// heading and colours.
TEST(CliUnix, TerminalReportAndClearing) {
  TempDir dir;
  // script(1) of util-linux gives the program a terminal.
  if (RunCommand("command -v script", dir.path()).status != 0) GTEST_SKIP() << "no script(1) to give a terminal";
  dir.Write("bad.bas", "#CHIP 16F84, 4\nWAIT 5\n");
  auto onTerminal = [&](const std::string& args) {
    // The command is quoted a second time because script hands it to a shell of its own. The -q
    // drops script's own start and end messages, -e passes on the exit status, and the transcript
    // file goes to /dev/null, since the output is captured directly.
    return RunCommand("script -qec " + ShellQuote(Kestrel(args)) + " /dev/null", dir.path()).output;
  };
  const std::string plain = onTerminal("bad.bas");
  // ESC [2J is the terminal sequence that erases the whole screen.
  EXPECT_EQ(plain.find("\x1b[2J"), std::string::npos) << "no clearing unless asked";
  EXPECT_NE(plain.find("Error has been found:"), std::string::npos) << plain;
  EXPECT_NE(plain.find("  -bad.bas:2: Delay units not defined! Command:WAIT 5"), std::string::npos) << plain;
  EXPECT_NE(onTerminal("--clear bad.bas").find("\x1b[2J"), std::string::npos);
  EXPECT_EQ(onTerminal("/NC bad.bas").find("\x1b[2J"), std::string::npos);
}

// --hex assembles with gpasm; its messages name the BASIC line they come from.
TEST(CliUnix, HexFileAndAssemblerMessages) {
  TempDir dir;
  dir.Write("ok.bas", "#CHIP 16F84, 4\nX = 1\n bcf X, 9\n");
  Streams ok = RunApart("--hex ok.bas", dir);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_TRUE(dir.Exists("ok.hex"));
  EXPECT_NE(ok.out.find("Assembled by gpasm into ok.hex\n"), std::string::npos) << ok.out;
  EXPECT_EQ(ok.err.rfind("ok.bas:3: warning: gpasm: Argument out of range.", 0), 0u) << ok.err;
  EXPECT_NE(ok.err.find("(line "), std::string::npos);

  // The compiler passes the instruction through, so the division by zero comes to light only in
  // gpasm. A run that fails there must not report success or leave a .hex.
  dir.Write("bad.bas", "#CHIP 16F84, 4\nX = 1\n movlw 1/0\n");
  Streams bad = RunApart("--hex -o built.asm bad.bas", dir);
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err.rfind("bad.bas:3: error: gpasm: Divide by zero.", 0), 0u) << bad.err;
  // The message also names the assembler file, under the name given with -o.
  EXPECT_NE(bad.err.find(" of built.asm)"), std::string::npos) << bad.err;
  EXPECT_EQ(bad.out.find("Program compiled successfully!"), std::string::npos) << bad.out;
  EXPECT_FALSE(dir.Exists("built.hex"));

  // The empty search path hides gpasm only; kestrel itself still starts, because it is called by
  // its path.
  auto none = RunCommand("PATH=/nonexistent " + Kestrel("--hex ok.bas"), dir.path());
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.output.find("ok.bas: error: --hex needs gpasm"), std::string::npos) << none.output;
}

}  // namespace unix_forms

namespace source_comments {

// The lines of a text (CR LF or LF ends).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

// Each statement's code is opened by a comment naming its file, line and text, which
// gpasm's listing keeps; no comment stands between a skip and what it skips, and an
// instruction written as such gets none.
TEST(SourceComments, EveryStatementIsNamedBeforeItsCode) {
  TempDir dir;
  dir.Write("part.h", "SUB BUMP\n  COUNT = COUNT + 1\nEND SUB\n");
  const std::string program =
      "#chip 16F84, 4\n#include \"part.h\"\nCOUNT = 0\n btfsc PORTB, 0\nX = 1\nWAIT 2 ms\nBUMP\n";
  bench::Compilation c = bench::Compile(dir, program);
  ASSERT_EQ(c.run.status, 0) << c.run.output;
  const std::vector<std::string> lines = Lines(c.asmText);
  // A count of exactly 1 rules out both a missing comment and a repeated one. Lines from the
  // included file carry that file's name and its own numbering.
  for (const char* comment : {";prog.bas:3: COUNT = 0", ";prog.bas:5: X = 1", ";prog.bas:6: WAIT 2 ms",
                              ";prog.bas:7: BUMP", ";part.h:1: SUB BUMP", ";part.h:2: COUNT = COUNT + 1"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), comment), 1) << comment << "\n" << c.asmText;
  EXPECT_EQ(c.asmText.find(";prog.bas:4:"), std::string::npos) << "the instruction reads as itself";
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // vector.
  for (size_t i = 0; i + 1 < lines.size(); i++) {
    // The prefix "btfs" covers both btfsc and btfss.
    const bool skip = lines[i].rfind("\tbtfs", 0) == 0 || lines[i].rfind("\tdecfsz", 0) == 0 ||
                      lines[i].rfind("\tincfsz", 0) == 0;
    if (skip) {
      EXPECT_NE(lines[i + 1].rfind(";", 0), 0u) << "a comment after the skip " << lines[i];
    }
  }
  // The comment comes right before the statement's first instruction; after a skip,
  // after the instruction skipped.
  auto at = std::find(lines.begin(), lines.end(), ";prog.bas:6: WAIT 2 ms");
  // This must stop the test, since the lines after it dereference the iterator and its neighbours.
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "\tmovlw\t2");
  at = std::find(lines.begin(), lines.end(), ";prog.bas:5: X = 1");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at - 1), "\tmovlw\t1");
  EXPECT_EQ(*(at - 2), "\tbtfsc\tPORTB, 0");
  // Assembling shows that gpasm accepts the added comments and carries them into its listing.
  bench::Assembly a = bench::Assemble(c.asmPath);
  ASSERT_TRUE(a.ok) << a.output;
  EXPECT_NE(a.listing.find(";prog.bas:6: WAIT 2 ms"), std::string::npos);
}

}  // namespace source_comments

}  // namespace
