// FOR ... NEXT and DO ... LOOP.
//
// FOR loops become plain BASIC (assignments, a label, an IF block and a jump) for the
// later passes; DO loops are compiled straight into labels, condition code and jumps.
#include "compiler/commands/loops.h"

#include <string>

#include "compiler/commands/statementtext.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/expr/calculation.h"
#include "compiler/expr/condition.h"
#include "compiler/expr/operands.h"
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

// Splits FOR variable = start TO end [STEP step]. Only the STEP keyword separates the
// step, so an end value such as N+1 stays whole.
ForParts SplitForLine(const std::string& line) {
  ForParts p;
  std::string head = line;
  int stepAt = InStrNoCase(head, " STEP ");
  if (stepAt > 0) {
    p.step = WithoutSpaces(Mid(head, stepAt + 6));
    head = Left(head, stepAt - 1);
  }
  const int toAt = InStrNoCase(head, " TO ");
  p.hasTo = toAt > 0;
  const int equals = InStr(head, "=");
  p.hasEquals = equals > 0 && (!p.hasTo || equals < toAt);
  if (!p.hasEquals) return p;
  p.variable = WithoutSpaces(Mid(head, 4, equals - 4));
  if (!p.hasTo) {
    p.start = BoundOperand(Mid(head, equals + 1));
    return p;
  }
  p.start = BoundOperand(Mid(head, equals + 1, toAt - equals - 1));
  p.end = BoundOperand(Mid(head, toAt + 4));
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

// The NEXT that closes the FOR loop whose first line is at position; 0 when none.
int FindMatchingNext(const CompilerState& s, int position) {
  int depth = 1;
  for (int j = position; j <= s.ProgramLineCount; j++) {
    std::string upper = UCase(s.ProgramLines[j]);
    if (Left(upper, 4) == "FOR ") depth++;
    if (upper == "NEXT" || (upper.size() > 4 && Left(upper, 5) == "NEXT ")) depth--;
    if (depth == 0) return j;
  }
  return 0;
}

void CompileForLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  const std::string original = s.ProgramLines[L];
  ForParts p = SplitForLine(original);
  if (!p.hasEquals) {
    AddError(s, "Missing = in FOR command! Command:" + original);
    int next = FindMatchingNext(s, L + 1);
    s.ProgramLines[L] = ";" + original;
    if (next > 0) s.ProgramLines[next] = ";" + s.ProgramLines[next];
    return;
  }
  if (!p.hasTo) AddError(s, "Missing TO in FOR command! Command:" + original);
  MakeStepDownward(p);

  const std::string n = IntText(++s.ForLoopCount);
  s.ProgramLines[L] = p.variable + "=" + p.start + "-" + p.step;
  InsertLine(s, "SysForLoop" + n, L + 1);
  InsertLine(s, p.variable + "=" + p.variable + "+" + p.step, L + 2);

  int next = FindMatchingNext(s, L);
  if (next == 0) {
    AddError(s, "No corresponding NEXT for \"" + original + "\"");
    return;
  }
  s.ProgramLines[next] = TestAtNext(p);
  SetCurrentLine(s, next);  // the code of NEXT stands for the NEXT line
  InsertLine(s, " goto SysForLoop" + n, next + 1);
  InsertLine(s, "END IF", next + 2);
}

// ---- DO ----------------------------------------------------------------------------------

bool IsDoLine(const std::string& line) {
  std::string upper = UCase(line);
  return Left(upper, 3) == "DO " || upper == "DO";
}

bool IsLoopLine(const std::string& line) {
  std::string upper = UCase(line);
  return Left(upper, 5) == "LOOP " || upper == "LOOP";
}

int FindMatchingLoop(const CompilerState& s, int position) {
  int depth = 1;
  for (int j = position + 1; j <= s.ProgramLineCount; j++) {
    if (IsLoopLine(s.ProgramLines[j])) depth--;
    if (IsDoLine(s.ProgramLines[j])) depth++;
    if (depth == 0) return j;
  }
  return 0;
}

// The keyword (upper case) and condition (lower case) of "WHILE cond" / "UNTIL cond";
// false when the text has no blank to split at.
bool SplitLoopCondition(const std::string& text, std::string& keyword, std::string& condition) {
  std::string rest = LTrim(text);
  int blank = InStr(rest, " ");
  if (blank == 0) return false;
  keyword = UCase(Left(rest, blank - 1));
  condition = LCase(Mid(rest, blank + 1));
  return !Trim(condition).empty();
}

// Compiles the condition and returns its lines, with an optional jump line after them.
std::vector<std::string> LoopCondition(CompilerState& s, std::string condition, const std::string& sense,
                                       const std::string& jump) {
  s.ConditionLineCount = 0;  // the compiler resets it too; never count stale lines
  CompileCondition(s, condition, sense);
  std::vector<std::string> lines = ConditionCode(s);
  if (!jump.empty()) lines.push_back(jump);
  return lines;
}

void InsertLines(CompilerState& s, const std::vector<std::string>& lines, int position) {
  for (size_t k = 0; k < lines.size(); k++) InsertLine(s, lines[k], position + static_cast<int>(k));
}

// Compiles the DO line at L; returns the line the scan goes on from.
int CompileDoLine(CompilerState& s, int L) {
  SetCurrentLine(s, L);
  const std::string doLine = s.ProgramLines[L];
  int M = FindMatchingLoop(s, L);
  s.DoLoopCount++;
  if (M == 0) {
    AddError(s, "No corresponding LOOP for \"" + doLine + "\"");
    return L;
  }
  const std::string loopLine = s.ProgramLines[M];
  const std::string n = IntText(s.DoLoopCount);
  bool atTop = Left(UCase(doLine), 3) == "DO ";
  bool atBottom = Left(UCase(loopLine), 5) == "LOOP ";
  std::string keyword, condition;
  if (atTop && atBottom)
    AddError(s, "DO loop with conditions at both ends, only the LOOP condition is used! Command:" + doLine);
  if (atBottom && !SplitLoopCondition(Mid(UCase(loopLine), 6), keyword, condition)) {
    SetCurrentLine(s, M);
    AddError(s, "LOOP condition not understood, expected WHILE or UNTIL and a condition! Command:" + loopLine);
    SetCurrentLine(s, L);
    atBottom = false;
  }
  if (atBottom) atTop = false;
  if (atTop && !SplitLoopCondition(Mid(UCase(doLine), 4), keyword, condition)) {
    AddError(s, "DO condition not understood, expected WHILE or UNTIL and a condition! Command:" + doLine);
    atTop = false;
  }

  s.ProgramLines[L] = "SysDoLoop_S" + n;
  if (atTop) {
    std::vector<std::string> code =
        LoopCondition(s, condition, keyword == "WHILE" ? "FALSE" : "TRUE", " goto SysDoLoop_E" + n);
    InsertLines(s, code, L + 1);
    L += static_cast<int>(code.size());
    M += static_cast<int>(code.size());
  } else if (atBottom) {
    SetCurrentLine(s, M);  // the condition's code stands for the LOOP line
    std::vector<std::string> code = LoopCondition(s, condition, keyword == "UNTIL" ? "FALSE" : "TRUE", "");
    InsertLines(s, code, M);
    M += static_cast<int>(code.size());
  }
  s.ProgramLines[M] = " goto SysDoLoop_S" + n;
  SetCurrentLine(s, M);
  if (atTop || atBottom) InsertLine(s, "SysDoLoop_E" + n, M + 1);
  return L;
}

}  // namespace

std::string ForLoopTest(const std::string& forLine) {
  ForParts p = SplitForLine(forLine);
  if (!p.hasEquals || !p.hasTo) return std::string();
  MakeStepDownward(p);
  return TestAtNext(p);
}

void CompileForLoops(CompilerState& s) {
  for (int L = 1; L <= s.ProgramLineCount; L++)
    if (UCase(Left(s.ProgramLines[L], 4)) == "FOR ") CompileForLine(s, L);
  s.FoundCount = s.ForLoopCount;
}

void CompileDoLoops(CompilerState& s) {
  s.DoLoopCount = 0;
  for (int L = 1; L <= s.ProgramLineCount; L++)
    if (IsDoLine(s.ProgramLines[L])) L = CompileDoLine(s, L);
  s.FoundCount = s.DoLoopCount;
}

}  // namespace kestrel
