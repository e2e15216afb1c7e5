#include "compiler/driver/symbolcase.h"

#include <cctype>
#include <unordered_map>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

using Spellings = std::unordered_map<std::string, std::string>;

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '?'; }

// The first word of a label line (a line that starts in the first column).
std::string LabelOf(const std::string& line) {
  if (line.empty() || !IsIdentifierStart(line[0])) return std::string();
  size_t end = 0;
  while (end < line.size() && IsIdentifierChar(line[end])) end++;
  return line.substr(0, end);
}

// Later definitions do not override earlier ones: the order of calls sets precedence.
void AddSpelling(Spellings& spellings, const std::string& name) {
  if (!name.empty()) spellings.emplace(UCase(name), name);
}

Spellings CollectSpellings(const CompilerState& s) {
  Spellings spellings;
  for (int i = 1; i <= s.ChipRegisterCount; i++) AddSpelling(spellings, Trim(s.ChipRegisters(i, 1)));
  for (int i = 1; i <= s.ProgramLineCount; i++) AddSpelling(spellings, LabelOf(s.ProgramLines[i]));
  for (const Variable& v : s.Variables) AddSpelling(spellings, v.name);
  return spellings;
}

// Rewrites the identifiers after the mnemonic of an instruction line, up to a comment.
void RespellOperands(std::string& line, const Spellings& spellings) {
  size_t i = 1;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t') i++;  // the mnemonic
  while (i < line.size() && line[i] != ';') {
    if (!IsIdentifierStart(line[i]) || IsIdentifierChar(line[i - 1])) {
      i++;
      continue;
    }
    size_t end = i;
    while (end < line.size() && IsIdentifierChar(line[end])) end++;
    auto found = spellings.find(UCase(line.substr(i, end - i)));
    if (found != spellings.end()) line.replace(i, end - i, found->second);
    i = end;
  }
}

}  // namespace

void UnifySymbolCase(CompilerState& s) {
  const Spellings spellings = CollectSpellings(s);
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    std::string& line = s.ProgramLines[i];
    if (line.size() > 1 && line[0] == ' ') RespellOperands(line, spellings);
  }
}

}  // namespace kestrel
