// Small helpers shared by the statement passes (IF, loops, WAIT, pin commands).
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// True when the line, upper-cased, begins with keyword (which carries its own
// trailing blank where one is needed, as in "FOR ").
bool BeginsWith(const std::string& line, const std::string& keyword);

// True for a line that begins with the keyword and a blank, or is the keyword alone
// (which the pass then reports as incomplete).
bool IsCommand(const std::string& line, const std::string& keyword);

// Appends a name with an empty (byte) type to the variable list; SortVariables merges
// repeats later.
void AddVariableName(CompilerState& s, const std::string& name);

// Puts lines[0] at position and inserts the others after it, in order. Returns the
// number of lines now standing where the one line stood (0 leaves the line alone).
int ReplaceLineBy(CompilerState& s, int position, const std::vector<std::string>& lines);

// The compiled condition, lines 1..ConditionLineCount, as a list.
std::vector<std::string> ConditionCode(const CompilerState& s);

}  // namespace kestrel
