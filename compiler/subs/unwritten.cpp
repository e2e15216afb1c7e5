#include "compiler/subs/unwritten.h"

#include <cctype>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/outputcheck.h"
#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// The mnemonic (lower case) and the first operand (upper case) of an instruction line;
// false for labels, comments and directives.
bool ReadInstruction(const std::string& line, std::string& mnemonic, std::string& operand) {
  if (line.size() < 2 || (line[0] != ' ' && line[0] != '\t')) return false;
  std::string body = line;
  for (char& c : body)
    if (c == '\t' || c == ',') c = ' ';
  std::vector<std::string> words = WhiteSpaceWords(body, 2);
  if (!words.empty()) mnemonic = std::move(words[0]);
  if (words.size() > 1) operand = std::move(words[1]);
  mnemonic = LCase(mnemonic);
  operand = UCase(operand);
  return !mnemonic.empty() && std::islower(static_cast<unsigned char>(mnemonic[0]));
}

// The variable a name belongs to: a word's high byte counts as the word.
std::string OwnerOf(const std::string& upper, const std::unordered_set<std::string>& variables) {
  if (upper.size() > 2 && upper.compare(upper.size() - 2, 2, "_H") == 0) {
    const std::string base = upper.substr(0, upper.size() - 2);
    if (variables.count(base)) return base;
  }
  return upper;
}

bool IsCompilersOwn(const CompilerState& s, const std::string& upper) {
  if (Left(upper, 3) == "SYS" || upper == "DELAYTEMP" || upper == "STRINGPOINTER") return true;
  return s.Arrays.FindNoCase(upper) != 0;
}

}  // namespace

void WarnUnwrittenVariables(CompilerState& s) {
  if (s.ErrorCount > 0) return;
  std::unordered_set<std::string> variables;
  for (const Variable& v : s.Variables) variables.insert(UCase(v.name));
  std::unordered_set<std::string> written;
  std::map<std::string, int> firstUse;  // program line of the first instruction on it
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    std::string mnemonic, operand;
    if (!ReadInstruction(s.ProgramLines[i], mnemonic, operand)) continue;
    if (mnemonic == "movlw" && (operand == "LOW" || operand == "HIGH")) {
      const std::vector<std::string> words = WhiteSpaceWords(UCase(s.ProgramLines[i]), 3);
      if (words.size() == 3) operand = words[2];
    }
    if (!variables.count(operand)) continue;
    const std::string owner = OwnerOf(operand, variables);
    if (mnemonic == "movwf" || mnemonic == "clrf" || mnemonic == "movlw") written.insert(owner);
    else firstUse.emplace(owner, i);
  }
  std::map<int, std::string> byLine;  // reported in the order of the program
  for (const auto& [name, line] : firstUse) byLine.emplace(line, name);
  for (const auto& [line, name] : byLine) {
    if (written.count(name) || IsCompilersOwn(s, name)) continue;
    SetCurrentLine(s, line);
    if (!s.CurrentOrigin.Known()) continue;  // a line of the library, not of the program
    const std::string statement = SourceTextAt(s, s.CurrentOrigin);
    AddWarning(s, name + " is read but never written" + (statement.empty() ? "" : " (" + statement + ")"));
  }
  s.CurrentOrigin = LineOrigin{};
}

}  // namespace kestrel
