#include "compiler/subs/fixfunctions.h"

#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

bool IsLoopHeadLabel(const std::string& line) {
  return Left(line, 11) == "SysWaitLoop" || Left(line, 11) == "SysDoLoop_S";
}

bool IsFunctionCallLine(const std::string& line) { return Left(line, 9) == " call FN_"; }

int FirstFunctionCallBeforeLabel(const CompilerState& s, int labelIndex) {
  if (labelIndex < 2 || labelIndex > s.ProgramLineCount) return 0;
  if (!IsLoopHeadLabel(s.ProgramLines[labelIndex])) return 0;
  int first = labelIndex;
  while (first > 1 && IsFunctionCallLine(s.ProgramLines[first - 1])) first--;
  return first == labelIndex ? 0 : first;
}

// A loop head whose condition uses functions has their call lines just above its top
// label; the label is moved above all of them (and above a banksel written just before
// the first call), so that the jump back at the end of the loop evaluates every function
// again before the next test. Bank selection runs afterwards and sees the label where it
// stands.
void FixFunctionCalls(CompilerState& s) {
  const int count = s.ProgramLineCount;
  for (int i = 1; i < count; i++) {
    if (!IsFunctionCallLine(s.ProgramLines[i]) || !IsLoopHeadLabel(s.ProgramLines[i + 1])) continue;
    int first = FirstFunctionCallBeforeLabel(s, i + 1);
    if (first > 1 && Left(s.ProgramLines[first - 1], 9) == " banksel ") first--;
    std::string label = s.ProgramLines[i + 1];
    for (int k = i + 1; k > first; k--) s.ProgramLines[k] = s.ProgramLines[k - 1];
    s.ProgramLines[first] = label;
  }
}

}  // namespace kestrel
