// Compiler directives: the chip settings and the defines.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// ChipMHz as text without a leading blank ("4", ".5"), as the CHIPMHZ define holds it.
std::string ChipMHzText(const CompilerState& s);

}  // namespace kestrel
