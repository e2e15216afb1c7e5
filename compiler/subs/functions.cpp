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
//
// The uses of a line are taken out from left to right, and the call line of a use is
// searched before the line again, so the calls stand in the order they are written,
// the calls in a use's arguments in front of its own: R = B(A(1)) + C becomes FN_A(1),
// FN_B(A), FN_C, R = B + C.
//
// When other calls run between a use's call and the line that reads it (two uses in one
// line: R = ADD(1, 2) + ADD(3, 4)), or when the line is read again later (the end value
// and step of a FOR line, used at every turn of the loop), the result is copied into a
// variable of its own (SYSFNRESULT1 = ADD) right after its call, and the use reads that
// copy. In the head of
// a loop tested at the top the calls must stay together for the jump back, so there a
// function used twice is reported instead.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "compiler/chip/variables.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// Upper limit of uses taken out in one part of the program, a guard against runaway
// rewriting (every use taken out shortens the text that is still searched).
constexpr int kMaxUses = 100000;

struct Function {
  int row = 0;        // row of the subroutine table
  std::string name;   // ADD
  bool hasParameters = false;
};

// Marks in a line while the pass runs. None can occur in program text, and none holds a
// letter or a word delimiter, so no name is found inside them.
constexpr char kUseStart = '\x02';  // kUseStart + row + kUseSep + id + kUseEnd: a use taken out
constexpr char kUseSep = '\x06';
constexpr char kUseEnd = '\x03';
constexpr char kCallStart = '\x0e';  // kCallStart + id + kCallEnd ends the call line of use id
constexpr char kCallEnd = '\x0f';

// What the pass knows of every use it took out, by use id.
struct UseLog {
  std::vector<int> row;              // the function's row of the subroutine table
  std::vector<std::string> written;  // the line the use stood in, as written
};

struct UseMark {
  size_t start = 0, length = 0;  // length 0: no mark
  int row = 0, id = 0;
};

// The first use mark in text at or after from.
UseMark FindUseMark(const std::string& text, size_t from = 0) {
  UseMark mark;
  size_t start = text.find(kUseStart, from);
  if (start == std::string::npos) return mark;
  size_t end = text.find(kUseEnd, start);
  size_t sep = text.find(kUseSep, start);
  if (end == std::string::npos || sep == std::string::npos || sep > end) return mark;
  mark.start = start;
  mark.length = end - start + 1;
  mark.row = ValInt(text.substr(start + 1, sep - start - 1));
  mark.id = ValInt(text.substr(sep + 1, end - sep - 1));
  return mark;
}

std::string UseMarkText(int row, int id) {
  return std::string(1, kUseStart) + IntText(row) + kUseSep + IntText(id) + kUseEnd;
}

// The use whose call line this is, -1 when line is no call line made by the pass.
int CallLineUse(const std::string& line) {
  size_t start = line.find(kCallStart);
  if (start == std::string::npos) return -1;
  return ValInt(line.substr(start + 1));
}

void RemoveCallTag(std::string& line) {
  size_t start = line.find(kCallStart);
  if (start != std::string::npos) line.erase(start, line.find(kCallEnd, start) - start + 1);
}

// The line as written that line comes from: a call line and a line with uses taken out
// carry the ids of their uses.
std::string WrittenLine(const UseLog& log, const std::string& line) {
  int use = CallLineUse(line);
  if (use < 0) use = FindUseMark(line).length ? FindUseMark(line).id : -1;
  if (use >= 0 && use < static_cast<int>(log.written.size())) return log.written[use];
  return line;
}

std::vector<Function> ListFunctions(const CompilerState& s) {
  std::vector<Function> functions;
  for (int row = 1; row <= s.Subroutines.Count(); row++) {
    const std::string& column = s.Subroutines.At(row).declaration;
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

// Position of the first whole-word occurrence of name in text (not ADD in PADDLE or
// in ADDR), npos when there is none.
size_t FindUse(const std::string& text, const std::string& name) {
  for (size_t pos = text.find(name); pos != std::string::npos; pos = text.find(name, pos + 1))
    if (IsBounded(text, pos, name.size())) return pos;
  return std::string::npos;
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

// The row of the subroutine table whose body holds store line i, 0 when none.
int OwnerOfLine(const CompilerState& s, int i) {
  for (int row = 1; row <= s.Subroutines.Count(); row++) {
    const Subroutine& routine = s.Subroutines.At(row);
    if (routine.first <= i && i <= routine.last) return row;
  }
  return 0;
}

// Inserts a store line in front of line position, inside the routine that holds that
// line (the plain insertion would give a line in front of a routine's first line to
// the routine before it).
void InsertInRoutine(CompilerState& s, const std::string& text, int position) {
  std::vector<std::pair<int, int>> ranges(s.Subroutines.Count() + 1);
  for (int row = 1; row <= s.Subroutines.Count(); row++)
    ranges[row] = {s.Subroutines.At(row).first, s.Subroutines.At(row).last};
  InsertSubroutineLine(s, text, position);
  for (int row = 1; row <= s.Subroutines.Count(); row++) {
    auto [first, last] = ranges[row];
    if (first <= position && position <= last) {
      last++;
    } else if (first >= position) {
      first++;
      last++;
    }
    s.Subroutines.SetLines(row, first, last);
  }
}

std::string FunctionName(const CompilerState& s, int row) {
  std::string declaration = Mid(s.Subroutines.At(row).declaration, 4);
  return Trim(declaration.substr(0, declaration.find('(')));
}

void RestoreFunctionNames(const CompilerState& s, std::string& line) {
  for (UseMark mark = FindUseMark(line); mark.length; mark = FindUseMark(line))
    line.replace(mark.start, mark.length, FunctionName(s, mark.row));
  RemoveCallTag(line);
}

// The function whose use stands first in line (the calls of a line are made from left
// to right), nullptr when line uses none; pos receives where the use begins. ownRow is
// the routine that holds the line (its own name is not a use there).
const Function* FirstUse(const std::vector<Function>& functions, int ownRow, const std::string& line,
                         size_t& pos) {
  const Function* first = nullptr;
  pos = std::string::npos;
  for (const Function& f : functions) {
    if (f.row == ownRow) continue;
    size_t at = FindUse(line, f.name);
    if (at < pos) {
      pos = at;
      first = &f;
    }
  }
  return first;
}

// Takes the first function use out of line: the line keeps a mark in place of the use
// and callText receives the call line.
bool TakeOutOneUse(CompilerState& s, const std::vector<Function>& functions, int ownRow, UseLog& log,
                   std::string& line, std::string& callText) {
  size_t pos = 0;
  const Function* use = FirstUse(functions, ownRow, line, pos);
  if (!use) return false;
  const Function& f = *use;
  std::string before = line.substr(0, pos);
  std::string after = line.substr(pos + f.name.size());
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
  const int id = static_cast<int>(log.row.size());
  log.row.push_back(f.row);
  log.written.push_back(WrittenLine(log, line));
  line = before + UseMarkText(f.row, id) + rest;
  callText = "FN_" + Trim(call) + kCallStart + IntText(id) + kCallEnd;
  return true;
}

// Phase 1 for the main program. After a use is taken out, the new call line is
// visited next (its arguments may use functions too), then the line again.
// Assembler instructions (marked with a leading blank) and comments hold no BASIC
// expressions: " rlf TONER,F" in the library is not a use of a function F, and a line
// turned into a comment must not call anything.
bool MayUseFunctions(const std::string& line) { return line.empty() || (line[0] != ' ' && line[0] != ';'); }

void TakeOutProgramUses(CompilerState& s, const std::vector<Function>& functions, UseLog& log) {
  int uses = 0;
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    if (!MayUseFunctions(s.ProgramLines[i])) continue;
    SetCurrentLine(s, i);
    std::string callText;
    while (uses < kMaxUses && TakeOutOneUse(s, functions, 0, log, s.ProgramLines[i], callText)) {
      InsertLine(s, callText, i);
      uses++;
    }
  }
}

void TakeOutSubroutineUses(CompilerState& s, const std::vector<Function>& functions, UseLog& log) {
  int uses = 0;
  for (int i = 1; i <= s.SubroutineLineCount; i++) {
    if (!MayUseFunctions(s.SubroutineLines[i])) continue;
    SetCurrentSubroutineLine(s, i);
    std::string callText;
    // The owner (whose own name is no use of itself) is looked up only for a line that
    // names some function: few do, and the look-up reads the whole routine table.
    size_t anyUse = 0;
    if (!FirstUse(functions, 0, s.SubroutineLines[i], anyUse)) continue;
    int owner = OwnerOfLine(s, i);
    while (uses < kMaxUses && TakeOutOneUse(s, functions, owner, log, s.SubroutineLines[i], callText)) {
      InsertInRoutine(s, callText, i);
      uses++;
    }
  }
}

// Marks a function's parameter list so that the call copies no value back.
void PassParametersByValue(CompilerState& s, const Function& f) {
  std::string declaration = s.Subroutines.At(f.row).declaration;
  if (!f.hasParameters || Contains(declaration, "#NR")) return;
  size_t paren = declaration.find('(');
  declaration.insert(paren + 1, "#NR ");
  s.Subroutines.SetDeclaration(f.row, declaration);
}

// True for a use at position in a FOR line's end value or step. The loop tests its end
// and adds its step at every turn, after the body, whose calls may have changed the
// function's result variable: the value the FOR line computed is kept in a copy.
bool IsForLoopBound(const Statement& line, size_t position) {
  return line.kind == StatementKind::For && !line.finish.Empty() &&
         position >= line.tokens[line.finish.first - 1].offset;
}

// A use whose result has to be kept: the call at callLine, read by the line consumer.
struct KeptResult {
  int callLine = 0;
  int consumer = 0;
  int row = 0;
  int id = 0;
};

// The function's result variable is a WORD, INTEGER or LONG when so declared; its copy
// must be one too.
void DeclareResultCopy(CompilerState& s, const std::string& copy, const std::string& function) {
  for (const Variable& v : s.Variables) {
    if (!EqualsNoCase(v.name, function)) continue;
    if (v.type.kind != VariableKind::Word && !v.type.IsWide()) continue;
    DeclareVariable(s, copy, v.type.Text());
    return;
  }
}

// Finds the uses in a store of lines that other calls run between their call and the
// line that reads them. The calls of one line stand together in front of it.
std::vector<KeptResult> ResultsToKeep(CompilerState& s, const TextList& lines, int count, const UseLog& log) {
  std::vector<KeptResult> kept;
  std::set<int> reportedHeads;
  for (int k = 1; k <= count; k++) {
    for (UseMark mark = FindUseMark(lines[k]); mark.length; mark = FindUseMark(lines[k], mark.start + 1)) {
      int call = k - 1;
      while (call >= 1 && CallLineUse(lines[call]) >= 0 && CallLineUse(lines[call]) != mark.id) call--;
      if (call < 1 || CallLineUse(lines[call]) != mark.id) continue;
      if (k - call == 1 && !IsForLoopBound(lines.StatementAt(k), mark.start)) continue;
      int head = k;
      while (head < count && CallLineUse(lines[head]) >= 0) head++;
      if (!IsTopTestedLoopHead(lines.StatementAt(head))) {
        kept.push_back({call, k, mark.row, mark.id});
        continue;
      }
      // The loop jumps back over its head's calls: no copy may stand among them.
      for (int between = call + 1; between < k; between++) {
        int other = CallLineUse(lines[between]);
        if (other < 0 || log.row[other] != mark.row || reportedHeads.count(head)) continue;
        reportedHeads.insert(head);
        s.CurrentOrigin = lines.OriginAt(head);
        AddError(s, "Function " + FunctionName(s, mark.row) + " is used twice in a loop condition: " +
                        WrittenLine(log, lines[head]));
      }
    }
  }
  return kept;
}

// Copies each kept result into a SYSFNRESULT variable right after its call, and lets the
// use read the copy.
void KeepResults(CompilerState& s, bool subroutineStore, const UseLog& log) {
  TextList& lines = subroutineStore ? s.SubroutineLines : s.ProgramLines;
  const int count = subroutineStore ? s.SubroutineLineCount : s.ProgramLineCount;
  std::vector<KeptResult> kept = ResultsToKeep(s, lines, count, log);
  std::vector<std::pair<KeptResult, std::string>> copies;
  for (const KeptResult& k : kept) {
    // In capitals, as the condition compiler spells the names of the lines it reads: a
    // word copy in another case would be taken for a byte there.
    const std::string copy = "SYSFNRESULT" + IntText(++s.FnResultCount);
    const std::string function = FunctionName(s, k.row);
    DeclareResultCopy(s, copy, function);
    std::string& consumer = lines[k.consumer];
    const std::string mark = UseMarkText(k.row, k.id);
    size_t at = consumer.find(mark);
    if (at != std::string::npos) consumer.replace(at, mark.size(), copy);
    copies.push_back({k, copy + "=" + function});
  }
  // From the bottom up, so that no insertion moves a line still to be reached.
  std::sort(copies.begin(), copies.end(),
            [](const auto& a, const auto& b) { return a.first.callLine > b.first.callLine; });
  for (const auto& [k, text] : copies) {
    s.CurrentOrigin = lines.OriginAt(k.callLine);
    if (subroutineStore)
      InsertInRoutine(s, text, k.callLine + 1);
    else
      InsertLine(s, text, k.callLine + 1);
  }
}

}  // namespace

void CompileFunctions(CompilerState& s) {
  const std::vector<Function> functions = ListFunctions(s);
  if (functions.empty()) return;
  for (const Function& f : functions) PassParametersByValue(s, f);
  UseLog log;
  TakeOutProgramUses(s, functions, log);
  TakeOutSubroutineUses(s, functions, log);
  KeepResults(s, false, log);
  KeepResults(s, true, log);
  for (int i = 1; i <= s.ProgramLineCount; i++) RestoreFunctionNames(s, s.ProgramLines[i]);
  for (int i = 1; i <= s.SubroutineLineCount; i++) RestoreFunctionNames(s, s.SubroutineLines[i]);
}

}  // namespace kestrel
