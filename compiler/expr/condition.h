// The condition compiler: conditions into skip-and-jump code.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Fills ConditionLines(1..ConditionLineCount) so that the line placed after them runs
// only when the condition is true (sense "TRUE") or false ("FALSE").
void CompileCondition(CompilerState& s, std::string& condition, const std::string& sense);
// Occurrences of pattern in text (overlapping, letter case ignored); a pattern that
// begins with "';" counts the characters of text that are in the rest of the pattern.
int CountOccurrences(const std::string& text, const std::string& pattern);
// -1 when a variable of type "WORD" stands alone in the text, else 0.
int ContainsWordVariable(const CompilerState& s, const std::string& text);

}  // namespace kestrel
