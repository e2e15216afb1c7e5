// Define substitution: the values of the defines replace their names in the program.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Replaces every whole-word use of each define in the constant table (in table order) by its
// value, in place. A define from a source file also appends ";STARTUP" + its file
// number to the line for each use. A define whose value names itself is left alone.
void ReplaceDefinesInLine(CompilerState& s, std::string& line);

}  // namespace kestrel
