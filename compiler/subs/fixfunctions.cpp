// Moving loop labels in front of the function calls of their loop head.
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// True for the top label of a conditional wait or of a DO loop, the labels that the
// function fix moves above the calls standing before them.
bool IsLoopHeadLabel(const std::string& line) {
  return Left(line, 11) == "SysWaitLoop" || Left(line, 11) == "SysDoLoop_S";
}

// True for a call line made from a function use (" call FN_...").
bool IsFunctionCallLine(const std::string& line) { return Left(line, 9) == " call FN_"; }

// For a loop head label at line index whose line above is a function call line, the
// index of the first of the function call lines directly above it: the place the label
// is moved to, so every jump back to the label runs the calls again. 0 when the label
// has no function calls before it.
int FirstFunctionCallBeforeLabel(const CompilerState& s, int labelIndex) {
  if (labelIndex < 2 || labelIndex > s.ProgramLineCount) return 0;
  if (!IsLoopHeadLabel(s.ProgramLines[labelIndex])) return 0;
  int first = labelIndex;
  while (first > 1 && IsFunctionCallLine(s.ProgramLines[first - 1])) first--;
  return first == labelIndex ? 0 : first;
}

}  // namespace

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
