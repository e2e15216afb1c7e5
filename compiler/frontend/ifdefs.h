// Conditional compilation: #IFDEF ... #ENDIF blocks.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Marks the word of every plain "#IFDEF NAME" (no value list) in the program and the
// subroutine store, so that define substitution leaves it alone and RemoveIfdefs can
// still tell whether NAME is defined. Runs just before the defines are substituted.
void KeepPlainIfdefNames(CompilerState& s);

// Whether a line is an #IFDEF or an #ENDIF: the directive's whole name, letter case
// ignored ("#IFDEFINED" is neither).
bool IsIfdefLine(const std::string& line);
bool IsEndifLine(const std::string& line);

// Whether the block of an #IFDEF line as loaded (its words not yet substituted) stays
// under the defines now in the constant table: the decision RemoveIfdefs takes later. The
// directives use it to leave out the defines of blocks that are removed.
bool IfdefHolds(CompilerState& s, const std::string& line);

// Whether the block of an #IFDEF line whose defines are already substituted stays: the
// decision RemoveIfdefs takes, without its report. The declarations read before
// RemoveIfdefs runs use it to leave out those of blocks that are removed.
bool IfdefBlockStays(CompilerState& s, const std::string& line);

}  // namespace kestrel
