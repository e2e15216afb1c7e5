// The condition compiler: conditions into skip-and-jump code.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// Fills ConditionLines(1..ConditionLineCount) so that the line placed after them runs
// only when the condition is true (sense "TRUE") or false ("FALSE").
void CompileCondition(CompilerState& s, std::string& condition, const std::string& sense);
// The code that jumps to the label `target` when the condition is true (sense "TRUE")
// or false ("FALSE"). When optimising, a condition of comparisons and bits is compiled
// straight to branches (see branches.h); otherwise it is CompileCondition's lines and the
// jump after them.
std::vector<std::string> ConditionJump(CompilerState& s, std::string condition, const std::string& sense,
                                       const std::string& target);
// How a condition is compiled: plain (a value tested for zero), simple (one comparison
// of bytes or one bit, tested directly when its operands allow, else calculated), or
// calculated (the whole value worked out by the calculation compiler, then tested).
enum class ConditionForm { Plain, Simple, Calculated };
// The form of a condition (in the passes' operator characters), read from its tree.
ConditionForm FormOfCondition(const CompilerState& s, const std::string& condition);
// -1 when a variable of type "WORD" stands alone in the text, else 0.
int ContainsWordVariable(const CompilerState& s, const std::string& text);

}  // namespace kestrel
