// Compiler scripts: #SCRIPT ... #ENDSCRIPT blocks run while compiling.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// Runs the script of lines 1 to lineCount of ScratchLines: conditions on defines,
// ERROR messages and assignments that create or change defines.
void RunScript(CompilerState& s, int lineCount);

}  // namespace kestrel
