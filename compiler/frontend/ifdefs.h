// Conditional compilation: #IFDEF ... #ENDIF blocks.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// Marks the word of every plain "#IFDEF NAME" (no value list) in the program and the
// subroutine store, so that define substitution leaves it alone and RemoveIfdefs can
// still tell whether NAME is defined. Runs just before the defines are substituted.
void KeepPlainIfdefNames(CompilerState& s);

}  // namespace kestrel
