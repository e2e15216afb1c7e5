// The interrupt entry keeps only the context the program can disturb.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// When optimising, on a chip that saves its context in code: the entry's copy of FSR
// goes when nothing else in the program names FSR or INDF, and its copy of PCLATH, with
// the selection of the handler's page, when nothing else names PCLATH and the program
// fits the first page (so no page selection will be added). Runs before page selection.
void TrimInterruptContext(CompilerState& s);

}  // namespace kestrel
