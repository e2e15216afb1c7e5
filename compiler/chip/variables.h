// The variable table: declarations, sorting and merging, and the room the variables
// need in RAM.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// Reports, as an error, variables for which the free-address list has no address left
// (variable i lives at free address i), naming how many bytes are missing. Run once the
// variable table is final.
void CheckVariableRoom(CompilerState& s);

// The first row of the variable table named name (in any case when anyCase), 0 when
// there is none.
int FindVariableRow(const CompilerState& s, const std::string& name, bool anyCase);

}  // namespace kestrel
