// FOR ... NEXT and DO ... LOOP.
//
// FOR loops become plain BASIC (assignments, a label, an IF block and a jump) for the
// later passes; DO loops are compiled straight into labels, condition code and jumps.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "compiler/commands/statementtext.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/condition.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/blocks.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// ---- FOR ---------------------------------------------------------------------------------

struct ForParts {
  std::string variable, start, end;
  std::string step = "1";
  bool hasEquals = false, hasTo = false;
};

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

// A bound of FOR as one operand of the lines it goes into: its word operators as
// operator characters (the blanks go), and in brackets when it holds a comparison or a
// bit operator, so that FOR I = A OR 1 TO B < 5 starts at (A OR 1) and tests I < (B < 5).
std::string BoundOperand(std::string text) {
  TranslateWordOperators(text);
  return AsOneOperand(WithoutSpaces(text), false);
}

// The parts of FOR variable = start TO end [STEP step], from the line's record. Only
// the STEP keyword separates the step, so an end value such as N+1 stays whole.
ForParts SplitForLine(const Statement& line) {
  ForParts p;
  p.hasEquals = line.op == "=";
  p.hasTo = !line.finish.Empty();
  if (!line.step.Empty()) p.step = WithoutSpaces(line.Text(line.step));
  if (!p.hasEquals) return p;
  p.variable = WithoutSpaces(line.Text(line.variable));
  p.start = BoundOperand(line.Text(line.start));
  if (p.hasTo) p.end = BoundOperand(line.Text(line.finish));
  return p;
}

// Constant bounds that run downwards count down even without a STEP.
void MakeStepDownward(ForParts& p) {
  if (IsConstant(p.end) && IsConstant(p.start) && ConstantValue(p.end) < ConstantValue(p.start) &&
      !Contains(p.step, "-"))
    p.step = "-" + p.step;
}

// The IF line that NEXT becomes: round again while the variable has not reached the end.
std::string TestAtNext(const ForParts& p) {
  const char* test = Contains(p.step, "-") ? " > " : " < ";
  return "IF " + p.variable + test + p.end + " THEN";
}

bool IsForLine(const Statement& line) { return line.kind == StatementKind::For; }

// For each program line that opens a FOR loop, the line of the NEXT that closes it
// (0 when none).
std::vector<int> MatchNexts(const CompilerState& s) {
  return MatchBlocks(s.ProgramLines, 1, s.ProgramLineCount, BlockKind::For).closeOf;
}

// What a FOR line leaves its NEXT to become, done when the pass reaches that NEXT, so
// that the pass inserts lines only at or below where it stands.
struct NextEdit {
  enum Kind { kNone, kCommentOut, kCloseLoop, kCountDown } kind = kNone;
  std::string test, loop;  // the IF line NEXT becomes (the counter for kCountDown) and the loop's number
};

void EditNext(CompilerState& s, int position, const NextEdit& edit) {
  if (edit.kind == NextEdit::kCommentOut) {
    s.ProgramLines[position] = ";" + s.ProgramLines[position];
    return;
  }
  SetCurrentLine(s, position);  // the code of NEXT stands for the NEXT line
  if (edit.kind == NextEdit::kCountDown) {
    // Round again until the counter reaches 0; it leaves the loop at 1, as the test
    // "counter > 1" leaves it.
    s.ProgramLines[position] = " decfsz " + edit.test + ",F";
    InsertLine(s, " goto SysForLoop" + edit.loop, position + 1);
    InsertLine(s, " incf " + edit.test + ",F", position + 2);
    return;
  }
  s.ProgramLines[position] = edit.test;
  InsertLine(s, " goto SysForLoop" + edit.loop, position + 1);
  InsertLine(s, "END IF", position + 2);
}

bool IsNameText(const std::string& text) {
  return !text.empty() && !std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::all_of(text.begin(), text.end(), ContinuesWord);
}

// True when the line surely leaves the variable alone: an assignment to another plain
// name from a calculation that calls nothing (no brackets after a name), or a comment.
bool LeavesVariableAlone(const std::string& line, const std::string& variable) {
  const std::string text = Trim(line);
  if (text.empty() || text[0] == ';' || text[0] == '\'') return true;
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) return false;
  const std::string target = UCase(WithoutSpaces(text.substr(0, equals)));
  // INDF writes wherever FSR points, the counter too.
  if (target == UCase(variable) || !IsNameText(target) || Left(target, 4) == "INDF") return false;
  const std::string value = WithoutSpaces(text.substr(equals + 1));
  for (size_t at = value.find('('); at != std::string::npos; at = value.find('(', at + 1))
    if (at > 0 && ContinuesWord(value[at - 1])) return false;
  return !value.empty();
}

// A byte loop FOR V = n TO 1 STEP -1 with n a constant from 1 to 255, whose body only
// assigns other variables and which no interrupt can reach, counts down with decfsz:
// V runs from n to 1 as the test at NEXT would take it, and ends at 1.
bool CountsDownWithDecfsz(const CompilerState& s, const ForParts& p, int L, int bodyLines) {
  if (!s.Optimise || p.step != "-1" || !IsConstant(p.end) || ConstantValue(p.end) != 1 || !IsConstant(p.start))
    return false;
  if (!s.InterruptHandlers.empty() || !s.InterruptCatchAll.empty() || !s.InterruptSetting.empty()) return false;
  const double start = ConstantValue(p.start);
  if (start < 1 || start > 255 || start != static_cast<int>(start)) return false;
  if (!IsNameText(p.variable) || VariableType(s, p.variable) != "BYTE") return false;
  for (int k = 1; k <= bodyLines; k++)
    if (!LeavesVariableAlone(s.ProgramLines[L + k], p.variable)) return false;
  return true;
}

// Compiles the FOR line at L, whose NEXT is the line numbered next (0 when none)
// before the pass began; the NEXT's edit goes to atNext.
void CompileForLine(CompilerState& s, int L, int j, int next, std::vector<NextEdit>& atNext) {
  SetCurrentLine(s, L);
  const std::string original = s.ProgramLines[L];
  ForParts p = SplitForLine(s.ProgramLines.StatementAt(L));
  if (!p.hasEquals) {
    AddError(s, "Missing = in FOR command! Command:" + original);
    s.ProgramLines[L] = ";" + original;
    if (next > 0) atNext[next].kind = NextEdit::kCommentOut;
    return;
  }
  if (!p.hasTo) AddError(s, "Missing TO in FOR command! Command:" + original);
  MakeStepDownward(p);

  const std::string n = IntText(++s.ForLoopCount);
  if (next > 0 && CountsDownWithDecfsz(s, p, L, next - j - 1)) {
    s.ProgramLines[L] = p.variable + "=" + p.start;
    InsertLine(s, "SysForLoop" + n, L + 1);
    atNext[next] = NextEdit{NextEdit::kCountDown, p.variable, n};
    return;
  }
  s.ProgramLines[L] = p.variable + "=" + p.start + "-" + p.step;
  InsertLine(s, "SysForLoop" + n, L + 1);
  // A step of -1 is a subtraction of 1, which the assignment compiler does with decf.
  const bool stepDownByOne = s.Optimise && p.step == "-1";
  InsertLine(s, p.variable + "=" + p.variable + (stepDownByOne ? "-1" : "+" + p.step), L + 2);

  if (next == 0) {
    AddError(s, "No corresponding NEXT for \"" + original + "\"");
    return;
  }
  atNext[next] = NextEdit{NextEdit::kCloseLoop, TestAtNext(p), n};
}

// ---- DO ----------------------------------------------------------------------------------

bool IsDoLine(const Statement& line) { return line.kind == StatementKind::Do; }

// For each DO line, the LOOP line that closes it (0 when none).
std::vector<int> MatchLoops(const CompilerState& s) {
  return MatchBlocks(s.ProgramLines, 1, s.ProgramLineCount, BlockKind::Do).closeOf;
}

// Where the lines numbered before a pass stand after the lines it inserted: a sum tree
// of the lines inserted after each line, so both the insertion and the look-up cost
// the logarithm of the program's length.
class ShiftedLines {
 public:
  explicit ShiftedLines(int lines) : tree_(static_cast<size_t>(lines) + 2, 0) {}
  // count lines were inserted after line `after` (0: before the first line).
  void Insert(int after, int count) {
    for (size_t i = static_cast<size_t>(after) + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += count;
  }
  int Position(int line) const {
    int shift = 0;
    for (size_t i = static_cast<size_t>(line); i > 0; i -= i & (~i + 1)) shift += tree_[i];
    return line + shift;
  }

 private:
  std::vector<int> tree_;
};

// The keyword (upper case) and condition (lower case) of a DO or LOOP line's record
// with "WHILE cond" or "UNTIL cond"; false when it has neither or no condition.
bool SplitLoopCondition(const Statement& line, std::string& keyword, std::string& condition) {
  if (line.condition.Empty()) return false;
  keyword = line.until ? "UNTIL" : "WHILE";
  condition = LCase(line.Text(line.condition));
  return true;
}

void InsertLines(CompilerState& s, const std::vector<std::string>& lines, int position) {
  for (size_t k = 0; k < lines.size(); k++) InsertLine(s, lines[k], position + static_cast<int>(k));
}

// What a DO line leaves its LOOP line to become, done when the pass reaches the LOOP,
// so that the pass inserts lines only at or below where it stands: the condition's code
// before it (compiled with the DO, in the order of the DO lines), the jump back that
// replaces it and the label after it.
struct LoopEdit {
  bool pending = false;
  std::vector<std::string> code;
  std::string jump, label;
};

void EditLoop(CompilerState& s, int loop, const LoopEdit& edit, ShiftedLines& shifts) {
  int M = shifts.Position(loop);
  SetCurrentLine(s, M);  // the condition's code, the jump and the label stand for the LOOP line
  InsertLines(s, edit.code, M);
  shifts.Insert(loop - 1, static_cast<int>(edit.code.size()));
  M += static_cast<int>(edit.code.size());
  s.ProgramLines[M] = edit.jump;
  if (edit.label.empty()) return;
  InsertLine(s, edit.label, M + 1);
  shifts.Insert(loop, 1);
}

// Compiles the DO line numbered j before the pass, whose LOOP was numbered loop (0 when
// none); shifts learns the lines it inserts, atLoop[loop] the LOOP line's edit.
void CompileDoLine(CompilerState& s, int j, int loop, ShiftedLines& shifts, std::vector<LoopEdit>& atLoop) {
  int L = shifts.Position(j);
  SetCurrentLine(s, L);
  const std::string doLine = s.ProgramLines[L];
  int M = loop > 0 ? shifts.Position(loop) : 0;
  s.DoLoopCount++;
  if (M == 0) {
    AddError(s, "No corresponding LOOP for \"" + doLine + "\"");
    return;
  }
  const std::string loopLine = s.ProgramLines[M];
  const Statement doRecord = s.ProgramLines.StatementAt(L), loopRecord = s.ProgramLines.StatementAt(M);
  const std::string n = IntText(s.DoLoopCount);
  bool atTop = !doRecord.rest.Empty();
  bool atBottom = !loopRecord.rest.Empty();
  std::string keyword, condition;
  if (atTop && atBottom)
    AddError(s, "DO loop with conditions at both ends, only the LOOP condition is used! Command:" + doLine);
  if (atBottom && !SplitLoopCondition(loopRecord, keyword, condition)) {
    SetCurrentLine(s, M);
    AddError(s, "LOOP condition not understood, expected WHILE or UNTIL and a condition! Command:" + loopLine);
    SetCurrentLine(s, L);
    atBottom = false;
  }
  if (atBottom) atTop = false;
  if (atTop && !SplitLoopCondition(doRecord, keyword, condition)) {
    AddError(s, "DO condition not understood, expected WHILE or UNTIL and a condition! Command:" + doLine);
    atTop = false;
  }

  s.ProgramLines[L] = "SysDoLoop_S" + n;
  LoopEdit& edit = atLoop[loop];
  edit.pending = true;
  edit.jump = " goto SysDoLoop_S" + n;
  if (atTop) {
    std::vector<std::string> code =
        ConditionJump(s, condition, keyword == "WHILE" ? "FALSE" : "TRUE", "SysDoLoop_E" + n);
    InsertLines(s, code, L + 1);
    shifts.Insert(j, static_cast<int>(code.size()));
  } else if (atBottom) {
    SetCurrentLine(s, M);  // errors of the condition name the LOOP line
    // The last line of the condition's code, its jump back, replaces the LOOP line.
    edit.code = ConditionJump(s, condition, keyword == "UNTIL" ? "FALSE" : "TRUE", "SysDoLoop_S" + n);
    edit.jump = edit.code.back();
    edit.code.pop_back();
  }
  if (atTop || atBottom) edit.label = "SysDoLoop_E" + n;
}

}  // namespace

void CompileForLoops(CompilerState& s) {
  const std::vector<int> nextOf = MatchNexts(s);
  std::vector<NextEdit> atNext(nextOf.size());
  const int lines = s.ProgramLineCount;
  // j numbers the lines as they were before the pass; L is where line j stands now.
  for (int j = 1, L = 1; j <= lines; j++, L++) {
    const int before = s.ProgramLineCount;
    if (IsForLine(s.ProgramLines.StatementAt(L))) CompileForLine(s, L, j, nextOf[j], atNext);
    else if (atNext[j].kind != NextEdit::kNone) EditNext(s, L, atNext[j]);
    L += s.ProgramLineCount - before;
  }
  s.FoundCount = s.ForLoopCount;
}

void CompileDoLoops(CompilerState& s) {
  s.DoLoopCount = 0;
  const std::vector<int> loopOf = MatchLoops(s);
  ShiftedLines shifts(s.ProgramLineCount);
  // The lines the pass inserts are code and labels, never DO lines: only the program's
  // own lines need a look.
  const int lines = s.ProgramLineCount;
  std::vector<LoopEdit> atLoop(static_cast<size_t>(lines) + 1);
  for (int j = 1; j <= lines; j++) {
    if (IsDoLine(s.ProgramLines.StatementAt(shifts.Position(j)))) CompileDoLine(s, j, loopOf[j], shifts, atLoop);
    else if (atLoop[j].pending) EditLoop(s, j, atLoop[j], shifts);
  }
  s.FoundCount = s.DoLoopCount;
}

}  // namespace kestrel
