/*
 * Checks the assembler text built from the state and the report given to the user at the end. The
 * writer tests fill a CompilerState, call BuildOutputLines and compare lines by index or through
 * Section; the report tests add messages, call CompletionReport and look at the captured text and
 * the status. Messages must be added before the report runs, and the consoles decide whether it
 * takes the terminal form or the plain one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/report.h"
#include "compiler/driver/state.h"
#include "compiler/driver/writer.h"

namespace kestrel {
namespace {

// Label, instruction and operands become three columns with a tab between them. A leading blank
// means an empty label, and absent columns still leave their tabs: MAIN ends in two, return in
// one. Only the first two gaps change, so the blank in OPTION_REG, T0CS stays; a comment line
// passes through as it is.
TEST(OutputWriter, FormatOutputLineTable) {
  struct Case { const char* line; const char* expected; };
  const Case cases[] = {
      {" movwf PORTB", "\tmovwf\tPORTB"},
      {" bcf OPTION_REG, T0CS", "\tbcf\tOPTION_REG, T0CS"},
      {" return", "\treturn\t"},
      {"MAIN", "MAIN\t\t"},
      {"", "\t\t"},
      {"; a comment", "; a comment"},
      {"COUNT equ 12", "COUNT\tequ\t12"},
      {" retlw 72\t;H", "\tretlw\t72\t;H"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatOutputLine(c.line), c.expected) << c.line;
}

// Gives up to count lines starting at the first line equal to from, cut short at the end of the
// output. A missing marker gives an empty list, so the comparison fails instead of reading past
// the end.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& from, int count) {
  for (size_t i = 0; i < lines.size(); i++)
    if (lines[i] == from) return std::vector<std::string>(lines.begin() + i, lines.begin() + std::min(lines.size(), i + count));
  return {};
}

TEST(OutputWriter, WorkedExample) {
  CompilerState s;
  s.ChipName = "16F84";
  s.ConfigSetting = "_HS_OSC & _WDT_OFF";
  s.VariableAddresses[s.Variables.Append("COUNT")] = 12;
  for (const char* line : {" movlw 5", " movwf COUNT", "BASPROGRAMEND", " sleep", " goto $", ""}) AppendLine(s, line);
  std::vector<std::string> out = BuildOutputLines(s);
  EXPECT_EQ(out[0], ";Program compiled by KESTREL, which is the best language for PICs, ever!");
  EXPECT_EQ(out[2], ";KESTREL Version: " + s.Version);
  EXPECT_EQ(out[7], " LIST p=16F84, r=DEC");
  EXPECT_EQ(out[8], "#include <P16F84.inc>");
  EXPECT_EQ(out[9], " __CONFIG _HS_OSC & _WDT_OFF");
  EXPECT_EQ(Section(out, ";Set aside memory locations for variables", 6),
            (std::vector<std::string>{";Set aside memory locations for variables", "COUNT\tequ\t12", "", s.StarLine, "",
                                      ";Jump to initialisation code when PIC is reset"}));
  // The program's own empty last line is formatted to two tabs, while the blank before END is
  // added by the writer and stays empty.
  EXPECT_EQ(Section(out, ";Start of the main program", 9),
            (std::vector<std::string>{";Start of the main program", "\tmovlw\t5", "\tmovwf\tCOUNT", "BASPROGRAMEND\t\t",
                                      "\tsleep\t", "\tgoto\t$", "\t\t", "", " END"}));
  EXPECT_EQ(out.back(), " END");
}

TEST(OutputWriter, NoVariablesNoStartupCallsNoInterrupt) {
  CompilerState s;
  s.SourceFileCount = 2;
  // Column 2 names a file's startup routine. An empty entry or one that starts with a semicolon
  // gives no call, so SystemInitialise is followed only by a blank.
  s.SourceFiles(1, 2) = "";
  s.SourceFiles(2, 2) = ";INITLIB";
  std::vector<std::string> out = BuildOutputLines(s);
  EXPECT_EQ(out[7], " LIST p=, r=DEC");
  EXPECT_EQ(out[8], "#include <P.inc>");
  EXPECT_EQ(out[10], "");
  EXPECT_EQ(out[11], s.StarLine);
  EXPECT_EQ(out[12], "");
  EXPECT_EQ(out[13], s.StarLine);  // no equate block
  EXPECT_EQ(Section(out, "SystemInitialise", 3),
            (std::vector<std::string>{"SystemInitialise", "", s.StarLine}));
}

TEST(OutputWriter, StartupCallsAndInterruptBlock) {
  CompilerState s;
  s.SourceFileCount = 2;
  s.SourceFiles(1, 2) = " INITMAIN ";
  s.SourceFiles(2, 2) = ";UNUSED";
  s.InterruptSetting = "TMR0";
  std::vector<std::string> out = BuildOutputLines(s);
  EXPECT_EQ(Section(out, "SystemInitialise", 13),
            (std::vector<std::string>{"SystemInitialise", "\tcall\tINITMAIN", "", ";Initialise interrupt",
                                      "\tclrf\tINTCON", "\tclrf\tTMR0", "\tbanksel\tOPTION_REG",
                                      "\tbcf\tOPTION_REG, T0CS", "\tbcf\tOPTION_REG, PSA", "\tbanksel\tINTCON",
                                      "\tbsf\tINTCON, 5", "\tbsf\tINTCON, GIE", ""}));
}

TEST(CompletionReport, WordWrapExample) {
  std::string m = std::string(69, 'a') + " " + std::string(30, 'b');  // 100 characters, blank at 70
  std::vector<std::string> pieces = WrapMessage(m);
  // The break comes after the blank at character 70, which stays on the first piece. That piece
  // gets two blanks in front and the next one three, which lines up with the text after a
  // message's dash. Without a blank to break at, even 90 characters stay whole.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], "  " + m.substr(0, 70));
  EXPECT_EQ(pieces[1], "   " + std::string(30, 'b'));
  std::string noBlank(90, 'x');
  EXPECT_EQ(WrapMessage(noBlank), (std::vector<std::string>{"  " + noBlank}));
  EXPECT_EQ(WrapMessage("-short"), (std::vector<std::string>{"  -short"}));
}

struct ReportRun {
  std::string console;
  int status;
};

// Adds its messages with no current origin, so they carry no file or line. The serious flag is set
// apart from the number of errors, which lets a test combine the two freely.
ReportRun Report(int errors, int serious, int verbose, bool ansi = false) {
  std::ostringstream out;
  CompilerState s;
  s.console = Console(out, ansi);
  s.diagnostics = Console(out, ansi);
  s.Verbose = verbose;
  s.SeriousError = serious;
  s.CompilerDir = "/nonexistent-kestrel-dir";
  for (int i = 1; i <= errors; i++) AddError(s, "Problem " + std::to_string(i));
  // The report has to run before out is read: called inside the braces below, it would run after
  // out.str() had been taken.
  int status = CompletionReport(s);
  return {out.str(), status};
}

TEST(CompletionReport, Headings) {
  struct Case { int errors, serious; const char* heading; };
  const Case cases[] = {{1, 0, "Error has been found:"}, {2, 0, "Errors have been found:"},
                        {1, 1, "Serious error has been found:"}, {3, 1, "Serious errors have been found:"}};
  for (const Case& c : cases) {
    // The report with its heading is for a terminal.
    ReportRun r = Report(c.errors, c.serious, 0, true);
    EXPECT_NE(r.console.find(std::string(c.heading) + "\n\n  -Problem 1\n"), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("Program compiled successfully!"), std::string::npos);
    EXPECT_EQ(r.status, 1);
  }
}

// Elsewhere (an editor, a pipe, a log) each message is one line as compilers print
// them; a message about the whole program names the source file.
TEST(CompletionReport, PlainOutputGivesOneLinePerMessage) {
  std::ostringstream out, err;
  CompilerState s;
  s.console = Console(out, false);
  s.diagnostics = Console(err, false);
  s.CompilerDir = "/nonexistent-kestrel-dir";
  s.SourcePath = "demo/blink.bas";
  s.SourceFiles(1, 1) = "demo/blink.bas";
  s.SourceFiles(1, 3) = "demo/blink.bas";
  s.SourceFileCount = 1;
  s.CurrentOrigin = {1, 12};
  AddError(s, "Delay units not defined! Command:WAIT 5");
  AddWarning(s, "Y is read but never written (X = Y + 1)");
  // Each message keeps the origin current when it was added, so clearing it here affects only the
  // last one, which then names the file with no line number.
  s.CurrentOrigin = {};
  AddError(s, "Program is too large");
  EXPECT_EQ(CompletionReport(s), 1);
  // The warning was added second but is printed after both errors. Comparing the whole stream also
  // shows that nothing else goes to the diagnostics.
  EXPECT_EQ(err.str(),
            "demo/blink.bas:12: error: Delay units not defined! Command:WAIT 5\n"
            "demo/blink.bas: error: Program is too large\n"
            "demo/blink.bas:12: warning: Y is read but never written (X = Y + 1)\n");
  EXPECT_EQ(out.str().find("been found"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("This message has been logged to the file "), std::string::npos) << out.str();
}

TEST(CompletionReport, SuccessWithoutVerboseIsOneLine) {
  ReportRun r = Report(0, 0, 0);
  EXPECT_EQ(r.console, "\nProgram compiled successfully!\n");
  EXPECT_EQ(r.status, 0);
}

TEST(CompletionReport, VerboseSuccessPrintsTimeAndSummary) {
  ReportRun r = Report(0, 0, 1);
  EXPECT_NE(r.console.find("Program compiled successfully! (Compile time: "), std::string::npos);
  EXPECT_NE(r.console.find("\nSummary:\n     Read by KESTREL:\n          Input lines: 0 (3000 max)\n"
                           "          Variables: 0 (300 max)\n          Constants: 0 (200 max)\n"
                           "          Subroutines: 0 (200 max)\n     Assembly program lines written: 0 (4000 max)\n"),
            std::string::npos)
      << r.console;
}

TEST(CompletionReport, SeriousFlagWithoutErrorsPrintsNoHeading) {
  // The heading needs at least one error, not the flag alone, yet the colours are still used on a
  // terminal.
  ReportRun r = Report(0, 1, 0, true);
  EXPECT_EQ(r.console.find("been found"), std::string::npos);
  // Colours on a terminal: yellow on red, then back to the terminal's own colours.
  EXPECT_NE(r.console.find("\x1b[93;41m"), std::string::npos);
  EXPECT_NE(r.console.find("\x1b[0m"), std::string::npos);
  ReportRun plain = Report(1, 1, 0, false);
  EXPECT_EQ(plain.console.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace kestrel
