// The warning about variables that the program reads but never gives a value.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// Warns, at the first statement that uses it, of each variable of the program that no
// instruction stores a whole value in (movwf, clrf) and whose address is never taken
// (movlw of its name, for indirect access): "Y is read but never written (X = Y + 1)".
// A word counts as written when either of its bytes is; the compiler's own variables
// (Sys..., arrays) are left out. Run after TidyVariables, when the table holds no
// registers, and only when no error has been found.
void WarnUnwrittenVariables(CompilerState& s);

}  // namespace kestrel
