// Define substitution and line splitting: the last two steps of the front end.
#include "compiler/frontend/defines.h"

#include <bitset>
#include <cstring>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// Longest line the substitution builds; defines that keep doubling a line stop here.
constexpr size_t kMaxLineLength = 20000;
// Stands in a line, while one define is substituted, for each occurrence of its name
// that is part of a longer word. It cannot occur in program text.
constexpr char kHidden = '\x01';

bool SeparatesBefore(char c) { return c != '\0' && std::strchr(" (),.:+-*/=!<>", c) != nullptr; }
// ";" also ends a word, so a name right before a ";STARTUP" tag still counts.
bool SeparatesAfter(char c) { return c != '\0' && std::strchr(" (),.:;+-*/=!<>", c) != nullptr; }

bool IsWholeWordAt(const std::string& line, size_t pos, size_t length) {
  bool left = pos == 0 || SeparatesBefore(line[pos - 1]);
  size_t end = pos + length;
  bool right = end >= line.size() || SeparatesAfter(line[end]);
  return left && right;
}

// True when name stands as a whole word anywhere in text.
bool NamesAsWholeWord(const std::string& text, const std::string& name) {
  if (name.empty()) return false;
  for (size_t pos = text.find(name); pos != std::string::npos; pos = text.find(name, pos + 1))
    if (IsWholeWordAt(text, pos, name.size())) return true;
  return false;
}

bool IsCircularDefine(const CompilerState& s, const std::string& name) {
  for (int i = 1; i <= s.CircularDefineCount; i++)
    if (s.CircularDefines[i] == name) return true;
  return false;
}

// Finds the defines whose values lead back to their own names (directly, or through
// other defines), reports each once and lists them, so that they are left in the
// program unsubstituted instead of growing the lines for ever.
void FindCircularDefines(CompilerState& s) {
  const ConstantTable& table = s.Constants;
  const int count = table.Count();
  std::vector<std::vector<int>> uses(count + 1);
  for (int k = 1; k <= count; k++)
    for (int j = 1; j <= count; j++)
      if (NamesAsWholeWord(table.At(k).value, table.At(j).name)) uses[k].push_back(j);

  for (int k = 1; k <= count; k++) {
    const std::string name = table.At(k).name;
    if (name.empty() || IsCircularDefine(s, name)) continue;
    // Depth-first walk from k over the defines its value names.
    std::vector<char> seen(count + 1, 0);
    std::vector<int> pending(uses[k].begin(), uses[k].end());
    bool circular = false;
    while (!pending.empty() && !circular) {
      int j = pending.back();
      pending.pop_back();
      if (table.At(j).name == name) circular = true;
      if (seen[j]) continue;
      seen[j] = 1;
      for (int next : uses[j]) pending.push_back(next);
    }
    if (!circular) continue;
    s.CircularDefineCount++;
    s.CircularDefines[s.CircularDefineCount] = name;
    AddError(s, "Circular definition for " + name);
  }
}

// Substitutes one line until it no longer changes. Without circular defines a line is
// stable after at most one round per define (each round resolves one level of defines
// naming defines), plus the round that finds it stable.
void ReplaceUntilStable(CompilerState& s, std::string& line) {
  const int rounds = s.Constants.Count() + 2;
  for (int round = 0; round < rounds; round++) {
    std::string before = UCase(line);
    ReplaceDefinesInLine(s, line);
    if (UCase(line) == before) return;
    if (line.size() > kMaxLineLength) break;
  }
  if (line.size() > kMaxLineLength) {
    AddError(s, "Line too long after replacing defines: " + Left(line, 60));
    line = Left(line, static_cast<int>(kMaxLineLength));
  }
}

void PrintProgress(CompilerState& s, int done) {
  if (s.Verbose == 0) return;
  int total = s.ProgramLineCount + s.SubroutineLineCount;
  if (total <= 0) return;
  s.console.PrintAtColumn(60, IntText(static_cast<long long>(done) * 100 / total) + "%");
}

// The text before and after the first ":" of a line.
void CutAtColon(const std::string& line, std::string& before, std::string& after) {
  size_t colon = line.find(':');
  before = line.substr(0, colon);
  after = line.substr(colon + 1);
}

// A line with a colon that does not end in one (a label) holds several commands.
bool HoldsSeveralCommands(const std::string& line) {
  return line.find(':') != std::string::npos && line.back() != ':';
}

}  // namespace

namespace {

// The characters a line holds: a define whose name begins with none of them is not in
// it, and most defines are not in most lines.
std::bitset<256> CharactersOf(const std::string& line) {
  std::bitset<256> present;
  for (char c : line) present.set(static_cast<unsigned char>(c));
  return present;
}

}  // namespace

void ReplaceDefinesInLine(CompilerState& s, std::string& line) {
  std::bitset<256> present = CharactersOf(line);
  for (const Constant& constant : s.Constants) {
    const std::string& name = constant.name;
    if (name.empty() || !present.test(static_cast<unsigned char>(name[0])) || line.find(name) == std::string::npos)
      continue;
    const std::string& value = constant.value;
    const int file = constant.file;
    // A value that names the define itself would never give a stable line. A name
    // holding the stand-in character (binary junk in the source) would be found again
    // in its own stand-in for ever.
    if (NamesAsWholeWord(value, name) || IsCircularDefine(s, name)) continue;
    if (name.find(kHidden) != std::string::npos) continue;

    bool hidden = false;
    for (size_t pos = line.find(name); pos != std::string::npos; pos = line.find(name)) {
      if (IsWholeWordAt(line, pos, name.size())) {
        line.replace(pos, name.size(), value);
        if (file != 0) line += ";STARTUP" + IntText(file);
      } else {
        line.replace(pos, name.size(), 1, kHidden);
        hidden = true;
      }
      if (line.size() > kMaxLineLength) break;
    }
    if (hidden)
      for (size_t pos = line.find(kHidden); pos != std::string::npos;
           pos = line.find(kHidden, pos + name.size()))
        line.replace(pos, 1, name);
    present = CharactersOf(line);
  }
}

namespace {

// "ON INTERRUPT ..." (by the line's record): ON is the library's define for 1, but not
// in this statement; the rest of the line is replaced as usual.
void ReplaceUntilStableKeepingOnInterrupt(CompilerState& s, const Statement& record, std::string& line) {
  if (!IsOnInterrupt(record)) return ReplaceUntilStable(s, line);
  const size_t kept = record.tokens[record.arguments.first].End();
  std::string rest = line.substr(kept);
  ReplaceUntilStable(s, rest);
  line = line.substr(0, kept) + rest;
}

}  // namespace

void ReplaceDefines(CompilerState& s) {
  FindCircularDefines(s);
  const int programLines = s.ProgramLineCount;
  for (int i = 1; i <= programLines; i++) {
    SetCurrentLine(s, i);
    PrintProgress(s, i);
    // The record first: taking the line for writing after it has the store read it again.
    const Statement& record = s.ProgramLines.StatementAt(i);
    ReplaceUntilStableKeepingOnInterrupt(s, record, s.ProgramLines[i]);
  }
  const int subroutineLines = s.SubroutineLineCount;
  for (int i = 1; i <= subroutineLines; i++) {
    SetCurrentSubroutineLine(s, i);
    PrintProgress(s, s.ProgramLineCount + i);
    const Statement& record = s.SubroutineLines.StatementAt(i);
    ReplaceUntilStableKeepingOnInterrupt(s, record, s.SubroutineLines[i]);
  }
}

void SplitLines(CompilerState& s) {
  std::string before, after;
  // Main program: the first part stays and is looked at again (it has no colon left).
  int i = 0;
  do {
    i++;
    SetCurrentLine(s, i);
    const std::string line = s.ProgramLines[i];
    if (HoldsSeveralCommands(line)) {
      CutAtColon(line, before, after);
      s.ProgramLines[i] = RTrim(before);
      InsertLine(s, LTrim(after), i + 1);
      i--;
    }
  } while (s.ProgramLineCount > i);

  // Subroutine store: the rest joins the routine that holds the line and is looked at next.
  i = 0;
  do {
    i++;
    SetCurrentSubroutineLine(s, i);
    const std::string line = s.SubroutineLines[i];
    if (HoldsSeveralCommands(line)) {
      CutAtColon(line, before, after);
      s.SubroutineLines[i] = Trim(before);
      InsertSubroutineLine(s, Trim(after), i + 1);
    }
  } while (s.SubroutineLineCount > i);
}

}  // namespace kestrel
