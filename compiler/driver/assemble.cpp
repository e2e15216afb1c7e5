/*
 * Runs gpasm on the written output file and turns what it prints into the compiler's own errors
 * and warnings. AssembleHexFile leads: it finds the program, captures the output, has it parsed
 * into messages and reports these at their statements. The error count before and after decides
 * whether HexPath is set, which RunCompiler needs before it starts the simulator.
 */
#include "compiler/driver/assemble.h"

#include <cstdlib>
#include <regex>
#include <sstream>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/driver/writer.h"

namespace kestrel {

std::vector<AssemblerMessage> ReadAssemblerMessages(const std::string& output) {
  // The whole line must match. The greedy start lets the path hold colons itself, and the blanks
  // or carriage return at the end stay out of the text.
  static const std::regex kForm(R"(^.*:(\d+):(Error|Warning|Message)\s*\[\d+\]\s*(.*?)\s*$)");
  std::vector<AssemblerMessage> messages;
  std::istringstream lines(output);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line))
    if (std::regex_match(line, m, kForm)) messages.push_back({std::stoi(m[1]), m[2], m[3]});
  return messages;
}

std::string HexFilePath(const std::string& asmPath) {
  const size_t slash = asmPath.find_last_of("/\\");
  const size_t dot = asmPath.rfind('.');
  // A dot before the last slash belongs to a folder: "out.d/prog" gives "out.d/prog.hex", not
  // "out.hex".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return asmPath + ".hex";
  return asmPath.substr(0, dot) + ".hex";
}

// gpasm as KESTREL_GPASM names it, else as found on PATH.
std::string GpasmProgram() {
  // A variable that is set but empty counts as unset; a name given there is taken without looking
  // for the file.
  const char* named = std::getenv("KESTREL_GPASM");
  if (named && *named) return named;
  return FindProgram("gpasm");
}

namespace {

// gpasm's errors and warnings as the compiler's own, at their statements; its notes
// ("Message[302]", on bank bits the compiler sets itself) are left out.
void TakeAssemblerMessages(CompilerState& s, const std::vector<AssemblerMessage>& messages,
                           const std::string& asmName) {
  const std::vector<LineOrigin> origins = OutputLineOrigins(s);
  for (const AssemblerMessage& m : messages) {
    if (m.kind == "Message") continue;
    // The origins are indexed by assembler line; a line past their end is reported without a
    // statement.
    s.CurrentOrigin = m.line < static_cast<int>(origins.size()) ? origins[m.line] : LineOrigin{};
    // Braces and tildes are the compiler's markers for <=, >= and <> in a message.
    std::string said = m.text;
    for (char& c : said) c = c == '{' ? '(' : c == '}' ? ')' : c == '~' ? '-' : c;
    const std::string where = " (line " + IntText(m.line) + " of " + asmName + ")";
    if (m.kind == "Error") AddError(s, "gpasm: " + said + where);
    else AddWarning(s, "gpasm: " + said + where);
  }
  // Cleared so that a later error, such as the one for a failed run, is not pinned to the last
  // message's statement.
  s.CurrentOrigin = {};
}

}  // namespace

void AssembleHexFile(CompilerState& s) {
  const std::string gpasm = GpasmProgram();
  if (gpasm.empty()) {
    AddError(s, "--hex needs gpasm, the assembler of gputils, which is not installed (apt-get install gputils)");
    return;
  }
  const std::string asmPath = OutputFilePath(s);
  const std::string hexPath = HexFilePath(asmPath);
  VerboseHeading(s, "Assembling " + asmPath + " with gpasm ...");
  std::string output;
  const int status = RunCapturingOutput(
      ShellQuoted(gpasm) + " -o " + ShellQuoted(hexPath) + " " + ShellQuoted(asmPath), output);
  const std::vector<AssemblerMessage> messages = ReadAssemblerMessages(output);
  const int errorsBefore = s.ErrorCount;
  TakeAssemblerMessages(s, messages, s.OutputPath.empty() ? s.OutputFile : s.OutputPath);
  // Only when no error line was recognised is the raw output shown; otherwise the failure has been
  // told already.
  if (status != 0 && s.ErrorCount == errorsBefore)
    AddError(s, "gpasm failed (exit status " + IntText(status) + "): " + Trim(output));
  if (s.ErrorCount == errorsBefore && FileExists(hexPath)) s.HexPath = hexPath;
}

}  // namespace kestrel
