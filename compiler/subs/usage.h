// Subroutine usage analysis: which subroutines the program needs.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Lists a needed subroutine among the required routines of s.Subroutines: its label and store row
// (0 when the store has no routine of that name). A name already listed (compared
// without regard to letter case) is not listed again.
void Require(CompilerState& s, const std::string& name, int row);

// The usage read from the generated code, after the command passes: an included routine
// that no line reaches (from the main program, the interrupt handler and the start-up
// routines, through the calls and jumps of the routines reached) leaves the program, and
// so does a working variable that no remaining line names (a word with its higher bytes,
// when none of them is named). The analysis before code generation chooses what to
// compile; this decides what stays.
void DropUncalledRoutines(CompilerState& s);

// A name (upper case) of the compiler's own working variables: SYS..., DELAYTEMP...,
// STRINGPOINTER.
bool IsCompilerVariableName(const std::string& upper);

}  // namespace kestrel
