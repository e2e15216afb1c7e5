// Jumps that end a routine: a call right before a return is a jump to the routine it
// calls (which then returns to the caller), and a return right after a jump goes.
#pragma once

#include <cstddef>

#include "compiler/driver/state.h"

namespace kestrel {

// Works on s.Program when optimising, before page selection (which selects pages for the
// jumps it makes as for any other).
void ShortenRoutineEnds(CompilerState& s);

// The same on a list; mark (an entry index) moves with the entries before it. Returns
// the number of words saved.
int ShortenRoutineEndsOf(InstructionList& list, size_t& mark);

}  // namespace kestrel
