#include "compiler/driver/report.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"

namespace kestrel {

float TimeOfDaySeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  time_t seconds = now.tv_sec;
  localtime_r(&seconds, &local);
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
                            now.tv_nsec / 1e9);
}

std::vector<std::string> WrapMessage(const std::string& message) {
  std::vector<std::string> pieces;
  std::string m = message;
  while (true) {
    if (m.size() <= 77) {
      pieces.push_back("  " + m);
      break;
    }
    size_t p = m.rfind(' ', 76);  // last blank among characters 2 to 77
    if (p == std::string::npos || p < 1) {
      pieces.push_back("  " + m);
      break;
    }
    pieces.push_back("  " + m.substr(0, p + 1));
    m = m.substr(p);
  }
  return pieces;
}

namespace {

void PrintSummary(CompilerState& s) {
  Console& c = s.console;
  c.PrintLine();
  c.PrintLine("Summary:");
  c.PrintLine("     Read by KESTREL:");
  c.PrintLine("          Input lines:" + StrInt(s.InputLineCount + s.SubroutineLineCount) + " (3000 max)");
  c.PrintLine("          Variables:" + StrInt(s.Variables.Count()) + " (300 max)");
  c.PrintLine("          Constants:" + StrInt(s.Constants.Count()) + " (200 max)");
  c.PrintLine("          Subroutines:" + StrInt(s.Subroutines.Count()) + " (200 max)");
  c.PrintLine("     Assembly program lines written:" + StrInt(s.ProgramLineCount) + " (4000 max)");
}

std::string ErrorLogPath(const CompilerState& s) {
  const std::string& dir = s.ErrorLogDir.empty() ? s.CompilerDir : s.ErrorLogDir;
  return JoinPath(ResolvePath(dir), "ERRORS.TXT");
}

void WriteErrorLog(CompilerState& s) {
  std::vector<std::string> lines = {
      "KESTREL error log for " + s.SourceFile + " and included files.",
      "KESTREL version: " + s.Version, ""};
  for (int i = 1; i <= s.ErrorCount; i++) lines.push_back(s.ErrorMessages[i]);
  for (int i = 1; i <= s.WarningCount; i++) lines.push_back(s.WarningMessages[i]);
  if (!WriteTextLines(ErrorLogPath(s), lines))
    s.console.PrintLine("Cannot write the error log " + ErrorLogPath(s));
}

// Runs the batch file through the shell and waits for it; a file that exists (found
// without regard to letter case) is run by its path, so that one in the current folder
// is found too. KESTREL_OUTPUT and KESTREL_CHIP name the assembler file and the chip.
void RunBatchFile(const CompilerState& s) {
  std::string command = s.BatchPath.empty() ? s.BatchFile : s.BatchPath;
  if (FileExists(command)) {
    std::string path = ResolvePath(command);
    const std::string quoted = ShellQuoted(path);
    struct stat info{};
    bool executable = stat(path.c_str(), &info) == 0 && (info.st_mode & S_IXUSR);
    if (!executable) command = "sh " + quoted;
    else command = (path.find('/') == std::string::npos ? "./" : "") + quoted;
  }
  // The batch file gets no arguments; it finds the output through the environment.
  setenv("KESTREL_OUTPUT", s.OutputPath.empty() ? s.OutputFile.c_str() : s.OutputPath.c_str(), 1);
  setenv("KESTREL_CHIP", s.ChipName.c_str(), 1);
  int ignored = std::system(command.c_str());
  (void)ignored;
}

}  // namespace

namespace {

// The message without the "file:line: " (and "Warning: ") it begins with.
std::string MessageText(const std::string& message, const std::string& place, const std::string& kind) {
  std::string text = place.empty() ? message : message.substr(place.size() + 2);
  if (text.rfind(kind, 0) == 0) text = text.substr(kind.size());
  return text;
}

// The report for a person at a terminal: a heading, the messages wrapped, in colour.
void PrintTerminalReport(CompilerState& s) {
  Console& d = s.diagnostics;
  if (s.SeriousError == 1) d.SetColours(14, 4);
  std::string heading = s.SeriousError == 1 ? "Serious error" : "Error";
  heading += s.ErrorCount > 1 ? "s have" : " has";
  if (s.ErrorCount > 0) {
    d.PrintLine(heading + " been found:");
    d.PrintLine();
    for (int i = 1; i <= s.ErrorCount; i++)
      for (const std::string& piece : WrapMessage("-" + s.ErrorMessages[i])) d.PrintLine(piece);
    d.PrintLine();
    d.PrintLine("This message has been logged to the file " + ErrorLogPath(s) + ".");
  }
  if (s.WarningCount > 0) {
    d.PrintLine(s.WarningCount > 1 ? "Warnings:" : "Warning:");
    for (int i = 1; i <= s.WarningCount; i++)
      for (const std::string& piece : WrapMessage("-" + s.WarningMessages[i])) d.PrintLine(piece);
    d.PrintLine();
    if (s.ErrorCount == 0) d.PrintLine("The warnings have been logged to the file " + ErrorLogPath(s) + ".");
  }
  d.SetColours(7, 0);
}

}  // namespace

std::string DiagnosticLine(const CompilerState& s, const std::string& place, const std::string& kind,
                           const std::string& text) {
  const std::string where = !place.empty() ? place : !s.SourcePath.empty() ? s.SourcePath : "kestrel";
  return where + ": " + kind + ": " + text;
}

namespace {

// The messages for editors and tools, as compilers print them: one line each,
// "file:line: error: message" (the source file, or "kestrel", for a message about the
// whole program). The note on the log goes with the results.
void PrintDiagnosticLines(CompilerState& s) {
  for (int i = 1; i <= s.ErrorCount; i++)
    s.diagnostics.PrintLine(
        DiagnosticLine(s, s.ErrorPlaces[i], "error", MessageText(s.ErrorMessages[i], s.ErrorPlaces[i], "")));
  for (int i = 1; i <= s.WarningCount; i++)
    s.diagnostics.PrintLine(DiagnosticLine(s, s.WarningPlaces[i], "warning",
                                           MessageText(s.WarningMessages[i], s.WarningPlaces[i], "Warning: ")));
  if (s.ErrorCount > 0) s.console.PrintLine("This message has been logged to the file " + ErrorLogPath(s) + ".");
  else if (s.WarningCount > 0) s.console.PrintLine("The warnings have been logged to the file " + ErrorLogPath(s) + ".");
}

}  // namespace

int CompletionReport(CompilerState& s) {
  Console& c = s.console;
  c.PrintLine();
  if (s.ErrorCount == 0) {
    c.Print("Program compiled successfully!");
    if (s.Verbose == 0) {
      c.EndLine();
    } else {
      float elapsed = TimeOfDaySeconds() - s.StartTime;
      if (elapsed < 0) elapsed += 86400;  // the run passed midnight
      c.PrintLine(" (Compile time: " + SingleText(elapsed) + " seconds)");
      PrintSummary(s);
    }
    if (!s.HexPath.empty()) c.PrintLine("Assembled by gpasm into " + s.HexPath);
  }
  if (s.diagnostics.Ansi()) PrintTerminalReport(s);
  else PrintDiagnosticLines(s);
  if (s.ErrorCount > 0 || s.WarningCount > 0) WriteErrorLog(s);
  if (!s.BatchFile.empty() && s.ErrorCount == 0) {
    c.PrintLine();
    c.PrintLine("Assembling and downloading program ...");
    if (s.Verbose == 1) c.PrintLine("     Calling " + s.BatchFile);
    RunBatchFile(s);
  }
  return s.ErrorCount == 0 ? 0 : 1;
}

}  // namespace kestrel
