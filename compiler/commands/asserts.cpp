// ASSERT condition: a check for the desktop run (kestrel --run). For the chip it is
// nothing; for a run it becomes an IF that jumps over a marker instruction when the
// condition holds, and the simulator stops when it reaches the marker.
#include <vector>

#include "compiler/commands/statementtext.h"
#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/statements.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The lines an ASSERT becomes in a run, numbered n: the marker is a nop of its own, so
// that its address is reached only when the condition is false.
std::vector<std::string> AssertLines(const std::string& condition, int n) {
  const std::string marker = AssertMarkerLabel(n);
  const std::string passed = "SysAssertPassed" + IntText(n);
  return {"IF " + condition + " THEN", " goto " + passed, "END IF", marker, " nop", passed};
}

// Rewrites or removes the ASSERT at line at of a list; returns the lines now standing
// there. insert and remove work on that list.
template <typename Insert, typename Remove>
int CompileAssert(CompilerState& s, TextList& lines, int at, Insert insert, Remove remove) {
  const std::string statement = Trim(lines[at]);
  const std::string condition = Trim(statement.substr(6));
  if (condition.empty()) {
    AddError(s, "ASSERT needs a condition! Command:" + statement);
    remove(at);
    return 0;
  }
  if (!s.RunInSimulator) {
    remove(at);
    return 0;
  }
  s.Asserts.push_back({s.CurrentOrigin, statement});
  const std::vector<std::string> code = AssertLines(condition, static_cast<int>(s.Asserts.size()));
  lines[at] = code[0];
  for (size_t k = 1; k < code.size(); k++) insert(code[k], at + static_cast<int>(k));
  return static_cast<int>(code.size());
}

}  // namespace

std::string AssertMarkerLabel(int n) { return "SysAssertFailed" + IntText(n); }

void CompileAsserts(CompilerState& s) {
  for (int i = 1; i <= s.ProgramLineCount; i++) {
    if (!s.ProgramLines.StatementAt(i).IsCall("ASSERT")) continue;
    SetCurrentLine(s, i);
    const int now = CompileAssert(
        s, s.ProgramLines, i, [&s](const std::string& text, int at) { InsertLine(s, text, at); },
        [&s](int at) { DeleteLine(s, at); });
    i += now - 1;
  }
  for (int i = 1; i <= s.SubroutineLineCount; i++) {
    if (!s.SubroutineLines.StatementAt(i).IsCall("ASSERT")) continue;
    SetCurrentSubroutineLine(s, i);
    const int now = CompileAssert(
        s, s.SubroutineLines, i, [&s](const std::string& text, int at) { InsertSubroutineLine(s, text, at); },
        [&s](int at) { DeleteSubroutineLine(s, at); });
    i += now - 1;
  }
}

}  // namespace kestrel
