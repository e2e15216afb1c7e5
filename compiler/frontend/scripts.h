// Compiler scripts: #SCRIPT ... #ENDSCRIPT blocks run while compiling.
#pragma once

#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// Runs the script of lines 1 to lineCount of ScratchLines: conditions on defines,
// ERROR messages and assignments that create or change defines.
void RunScript(CompilerState& s, int lineCount);

// The string literals numbered (their %STRINGn% markers) that no program or routine line
// names any more leave the string table, so that no lookup table is written for them;
// the markers after them are renumbered.
void ReleaseUnusedStrings(CompilerState& s, const std::vector<int>& numbers);

}  // namespace kestrel
