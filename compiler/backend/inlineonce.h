// Routines called from one place only are placed at their call: the call and the
// return go, two words and four cycles each time.
#pragma once

#include <cstddef>

#include "compiler/backend/instructions.h"
#include "compiler/driver/state.h"

namespace kestrel {

// Which calls of the list may be replaced: those at entries [callsFrom, callsTo).
// When `only` is given, the one routine of that name alone.
struct InlineRange {
  size_t callsFrom = 0;
  size_t callsTo = 0;
  const char* only = nullptr;
};

// Replaces each call in the range whose routine qualifies by the routine's label and
// body without its return, and removes the routine from its place. A routine qualifies when its label is named by
// that one call and nowhere else, nothing falls into it, it ends in its only return
// (no retlw or retfie, not after a skip), its jumps stay inside it and nothing outside
// jumps into it, it leaves PCL and PCLATH alone, and no relative jump reaches over the
// call or the routine. A call after a skip stays. Returns where entry `mark` of the list
// as it was now stands (or the first entry kept after it).
long InlineOnceCalledRoutines(InstructionList& list, InlineRange range, size_t mark);

// The pass on the program's own part, before bank selection: the bank pass then sees
// the body where it runs.
void InlineOnceCalledRoutinesOfProgram(CompilerState& s);
// The interrupt handler called once from the vector, once the context save is trimmed:
// the vector's call and the handler's return go.
void InlineInterruptHandler(CompilerState& s);

}  // namespace kestrel
