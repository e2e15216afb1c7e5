// Character constants: a string literal of one character where a number is read stands
// for the character's code. CH = "A" stores 65 and IF CH = "Z" THEN compares with 90;
// S = "A" for a string or an array stays a copy of the text, and an argument of a SUB
// stays a string. A literal used only so leaves the string table, so that no lookup
// table is written for it.
#include <set>
#include <string>
#include <vector>

#include "compiler/chip/variables.h"
#include "compiler/driver/text.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/scripts.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The arrays the DIM lines of the program declare, upper case (the array table is
// built later).
std::set<std::string> DeclaredArrays(const CompilerState& s) {
  std::set<std::string> arrays;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    const Statement& record = s.ProgramLines.StatementAt(i);
    if (record.kind != StatementKind::Dim) continue;
    // The declarations left hold arrays ("DIM BUF(4)", "DIM BUF(4) AS WORD").
    std::vector<std::string> entries;
    if (!DimEntries(record, ReadDimParts(record).list, entries)) continue;
    for (const std::string& entry : entries) {
      const int open = InStr(entry, "(");
      if (open > 0) arrays.insert(UCase(Trim(Left(entry, open - 1))));
    }
  }
  return arrays;
}

// True when the line reads its literals as numbers: a condition (IF, DO, LOOP, WAIT
// WHILE/UNTIL, FOR bounds), or an assignment to a byte, a word, a bit or an element.
bool ReadsNumbers(const CompilerState& s, const std::set<std::string>& arrays, const Statement& line) {
  switch (line.kind) {
    case StatementKind::If:
    case StatementKind::Do:
    case StatementKind::Loop:
    case StatementKind::For: return true;
    default: break;
  }
  if (IsTopTestedLoopHead(line)) return true;  // WAIT WHILE, WAIT UNTIL
  if (line.kind != StatementKind::Assignment || line.op != "=") return false;
  const std::string target = line.Text(line.target);
  for (char c : target)
    if (!ContinuesWord(c) && c != '(' && c != ')' && c != '.') return false;
  if (Contains(target, "()")) return false;  // NAME() = "text" copies the text
  if (Contains(target, "(")) return true;    // an element is a byte
  return !arrays.count(UCase(target)) && Left(UCase(VariableType(s, target)), 6) != "STRING";
}

// Replaces the one-character literals of the line by their codes; the numbers of the
// literals replaced go to replaced.
void ReplaceInLine(const CompilerState& s, std::string& line, std::vector<int>& replaced) {
  size_t at = 0;
  while ((at = line.find("%STRING", at)) != std::string::npos) {
    const size_t close = line.find('%', at + 1);
    if (close == std::string::npos) return;
    const std::string digits = line.substr(at + 7, close - at - 7);
    const int n = digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ? 0 : ValInt(digits);
    if (n < 1 || n > s.StringCount || s.StringTable.Get(n).size() != 1) {
      at = close;
      continue;
    }
    const std::string code = IntText(static_cast<unsigned char>(s.StringTable.Get(n)[0]));
    line.replace(at, close - at + 1, code);
    replaced.push_back(n);
    at += code.size();
  }
  // Loading moves the first literal of a statement into the table; the others stand as
  // written ("b" in IF CH = "a" OR CH = "b").
  for (at = line.find('"'); at != std::string::npos && at + 2 < line.size(); at = line.find('"', at + 1)) {
    if (line[at + 2] != '"') continue;
    const std::string code = IntText(static_cast<unsigned char>(line[at + 1]));
    line.replace(at, 3, code);
  }
}

template <typename Lines>
void ReplaceInLines(const CompilerState& s, const std::set<std::string>& arrays, Lines& lines, int count,
                    std::vector<int>& replaced) {
  for (int i = 1; i <= count; i++) {
    std::string& line = lines[i];
    const bool literal = Contains(line, "%STRING") || Contains(line, "\"");
    if (literal && ReadsNumbers(s, arrays, lines.StatementAt(i))) ReplaceInLine(s, line, replaced);
  }
}

}  // namespace

void ReplaceCharacterConstants(CompilerState& s) {
  const std::set<std::string> arrays = DeclaredArrays(s);
  std::vector<int> replaced;
  ReplaceInLines(s, arrays, s.ProgramLines, s.ProgramLineCount, replaced);
  ReplaceInLines(s, arrays, s.SubroutineLines, s.SubroutineLineCount, replaced);
  ReleaseUnusedStrings(s, replaced);
}

}  // namespace kestrel
