// Small helpers shared by the statement passes (IF, loops, WAIT, pin commands); what a
// line is, they ask its statement record (compiler/frontend/statements.h).
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// Appends a name with an empty (byte) type to the variable list; SortVariables merges
// repeats later.
void AddVariableName(CompilerState& s, const std::string& name);

// Puts lines[0] at position and inserts the others after it, in order. Returns the
// number of lines now standing where the one line stood (0 leaves the line alone).
int ReplaceLineBy(CompilerState& s, int position, const std::vector<std::string>& lines);

// The compiled condition, lines 1..ConditionLineCount, as a list.
std::vector<std::string> ConditionCode(const CompilerState& s);

}  // namespace kestrel
