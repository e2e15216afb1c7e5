// Arrays of library routines: a routine of the library that needs an array of its own
// declares it inside its SUB, and the array gets RAM only when the routine is in the
// program.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// Removes the DIM lines of arrays that stand inside SUBs of library files which the
// usage analysis left out. Runs after AnalyseSubroutineUsage, before the arrays are
// created. A DIM inside a SUB of the program's own files declares its arrays whether
// the SUB is used or not, as it always has.
void DropArraysOfUnusedLibraryRoutines(CompilerState& s);

}  // namespace kestrel
