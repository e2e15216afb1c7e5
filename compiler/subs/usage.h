// Subroutine usage analysis: which subroutines the program needs.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Lists a needed subroutine in RequiredSubroutines: the label name and the store row
// (0 when the store has no routine of that name). A name already listed (compared
// without regard to letter case) is not listed again.
void Require(CompilerState& s, const std::string& name, int row);

}  // namespace kestrel
