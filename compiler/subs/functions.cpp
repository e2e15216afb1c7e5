// Functions: every use of a FUNCTION in a line becomes a call line in front of it.
//
// A FUNCTION is stored as the subroutine "FN_" + its declaration. A use such as
// Y = ADD(1, 2) + 3 becomes the call line FN_ADD(1, 2) followed by Y = ADD + 3: the
// caller reads the function's result from the variable that bears its name, which the
// function's body sets by assigning to that name (ADD = A + B). The body's own lines
// are therefore not searched for the function itself. A function's parameters are
// inputs only: nothing is copied back into the caller's variables after the call (the
// declaration gets the "#NR" mark of the parameter pass), so ADD(ADD(1, 2), 3) keeps the
// outer result and a function may change its parameters freely.
#include <string>
#include <vector>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// Upper limit of uses taken out in one part of the program, a guard against runaway
// rewriting (every use taken out shortens the text that is still searched).
constexpr int kMaxUses = 100000;

struct Function {
  int row = 0;        // row of SubroutineTable
  std::string name;   // ADD
  bool hasParameters = false;
};

// Marks in a line while the pass runs. Neither can occur in program text, and neither
// holds a letter or a word delimiter, so no name is found inside them.
constexpr char kUseStart = '\x02';  // kUseStart + row + kUseEnd: a use already taken out
constexpr char kUseEnd = '\x03';
constexpr char kHideStart = '\x04';  // kHideStart + index + kHideEnd: a hidden occurrence
constexpr char kHideEnd = '\x05';

std::vector<Function> ListFunctions(const CompilerState& s) {
  std::vector<Function> functions;
  for (int row = 1; row <= s.SubroutineCount; row++) {
    const std::string& column = s.SubroutineTable(row, 1);
    if (!Contains(column, "FN_")) continue;
    Function f;
    f.row = row;
    std::string declaration = Mid(column, 4);
    size_t paren = declaration.find('(');
    f.name = Trim(declaration.substr(0, paren));
    f.hasParameters = paren != std::string::npos;
    if (!f.name.empty()) functions.push_back(f);
  }
  return functions;
}

// A ";" after a name also ends it: the define substitution may have tagged the line
// with ";STARTUP" + a file number (X = 42 + FIVE;STARTUP2), which the usage analysis
// removes only later.
bool IsBounded(const std::string& text, size_t pos, size_t length) {
  bool left = pos == 0 || IsWordDelimiter(text[pos - 1]);
  size_t end = pos + length;
  bool right = end >= text.size() || IsWordDelimiter(text[end]) || text[end] == ';';
  return left && right;
}

// Finds the first whole-word occurrence of name in work; occurrences that are part of
// a longer word (ADD in PADDLE, or in ADDR) are hidden on the way and recorded.
size_t FindUse(std::string& work, const std::string& name, std::vector<std::string>& hidden) {
  for (size_t pos = work.find(name); pos != std::string::npos; pos = work.find(name)) {
    if (IsBounded(work, pos, name.size())) return pos;
    std::string mark = std::string(1, kHideStart) + IntText(static_cast<long long>(hidden.size())) + kHideEnd;
    hidden.push_back(name);
    work.replace(pos, name.size(), mark);
  }
  return std::string::npos;
}

void RestoreHidden(std::string& text, const std::vector<std::string>& hidden) {
  for (size_t i = hidden.size(); i-- > 0;) {
    std::string mark = std::string(1, kHideStart) + IntText(static_cast<long long>(i)) + kHideEnd;
    size_t pos = text.find(mark);
    if (pos != std::string::npos) text.replace(pos, mark.size(), hidden[i]);
  }
}

// Length of the argument list at the start of text, "(" to its closing ")"; the whole
// text when the list is not closed; 0 when text does not begin with "(".
size_t ArgumentListLength(const std::string& text) {
  if (text.empty() || text[0] != '(') return 0;
  int depth = 0;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] == '(') depth++;
    if (text[i] == ')') depth--;
    if (depth == 0) return i + 1;
  }
  return text.size();
}

// The row of SubroutineTable whose body holds store line i, 0 when none.
int OwnerOfLine(const CompilerState& s, int i) {
  for (int row = 1; row <= s.SubroutineCount; row++) {
    int first = ValInt(s.SubroutineTable(row, 2));
    int last = ValInt(s.SubroutineTable(row, 3));
    if (first <= i && i <= last) return row;
  }
  return 0;
}

// Inserts a store line in front of line position, inside the routine that holds that
// line (the plain insertion would give a line in front of a routine's first line to
// the routine before it).
void InsertInRoutine(CompilerState& s, const std::string& text, int position) {
  std::vector<std::pair<int, int>> ranges(s.SubroutineCount + 1);
  for (int row = 1; row <= s.SubroutineCount; row++)
    ranges[row] = {ValInt(s.SubroutineTable(row, 2)), ValInt(s.SubroutineTable(row, 3))};
  InsertSubroutineLine(s, text, position);
  for (int row = 1; row <= s.SubroutineCount; row++) {
    auto [first, last] = ranges[row];
    if (first <= position && position <= last) {
      last++;
    } else if (first >= position) {
      first++;
      last++;
    }
    s.SubroutineTable(row, 2) = IntText(first);
    s.SubroutineTable(row, 3) = IntText(last);
  }
}

void RestoreFunctionNames(const CompilerState& s, std::string& line) {
  for (size_t start = line.find(kUseStart); start != std::string::npos; start = line.find(kUseStart)) {
    size_t end = line.find(kUseEnd, start);
    if (end == std::string::npos) break;
    int row = ValInt(line.substr(start + 1, end - start - 1));
    std::string declaration = Mid(s.SubroutineTable(row, 1), 4);
    line.replace(start, end - start + 1, Trim(declaration.substr(0, declaration.find('('))));
  }
}

// Takes the first function use out of line, trying the functions in table order:
// the line keeps a mark in place of the use and callText receives the call line.
// ownRow is the routine that holds the line (its own name is not a use there).
bool TakeOutOneUse(CompilerState& s, const std::vector<Function>& functions, int ownRow,
                   std::string& line, std::string& callText) {
  std::string work = line;
  std::vector<std::string> hidden;
  for (const Function& f : functions) {
    if (f.row == ownRow) continue;
    size_t pos = FindUse(work, f.name, hidden);
    if (pos == std::string::npos) continue;

    std::string before = work.substr(0, pos);
    std::string after = work.substr(pos + f.name.size());
    std::string rest = after;
    std::string call = f.name;
    if (f.hasParameters) {
      std::string trimmed = LTrim(after);
      size_t list = ArgumentListLength(trimmed);
      if (list == 0) {
        std::string shown = line;
        RestoreFunctionNames(s, shown);
        AddError(s, "Missing parameters for function " + f.name + ": " + shown);
      } else {
        call = f.name + after.substr(0, after.size() - trimmed.size() + list);
        rest = trimmed.substr(list);
      }
    }
    line = before + kUseStart + IntText(f.row) + kUseEnd + rest;
    RestoreHidden(line, hidden);
    callText = call;
    RestoreHidden(callText, hidden);
    callText = "FN_" + Trim(callText);
    return true;
  }
  return false;
}

// Phase 1 for the main program. After a use is taken out, the new call line is
// visited next (its arguments may use functions too), then the line again.
void TakeOutProgramUses(CompilerState& s, const std::vector<Function>& functions) {
  int uses = 0;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    std::string callText;
    while (uses < kMaxUses && TakeOutOneUse(s, functions, 0, s.ProgramLines[i], callText)) {
      InsertLine(s, callText, i);
      uses++;
    }
  }
}

void TakeOutSubroutineUses(CompilerState& s, const std::vector<Function>& functions) {
  int uses = 0;
  for (int i = 1; i <= s.SubroutineLineCount; i++) {
    std::string callText;
    int owner = OwnerOfLine(s, i);
    while (uses < kMaxUses && TakeOutOneUse(s, functions, owner, s.SubroutineLines[i], callText)) {
      InsertInRoutine(s, callText, i);
      uses++;
    }
  }
}

// Marks a function's parameter list so that the call copies no value back.
void PassParametersByValue(CompilerState& s, const Function& f) {
  std::string& declaration = s.SubroutineTable(f.row, 1);
  if (!f.hasParameters || Contains(declaration, "#NR")) return;
  size_t paren = declaration.find('(');
  declaration.insert(paren + 1, "#NR ");
}

}  // namespace

void CompileFunctions(CompilerState& s) {
  const std::vector<Function> functions = ListFunctions(s);
  if (functions.empty()) return;
  for (const Function& f : functions) PassParametersByValue(s, f);
  TakeOutProgramUses(s, functions);
  TakeOutSubroutineUses(s, functions);
  for (int i = 1; i <= s.ProgramLineCount; i++) RestoreFunctionNames(s, s.ProgramLines[i]);
  for (int i = 1; i <= s.SubroutineLineCount; i++) RestoreFunctionNames(s, s.SubroutineLines[i]);
}

}  // namespace kestrel
