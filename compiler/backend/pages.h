// Page selection: a mid-range chip's goto and call carry 11 address bits; the two above
// them come from PCLATH bits 3 and 4. Programs longer than one page of 2048 words get
// bcf/bsf PCLATH lines wherever a jump reaches another page than PCLATH names.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

constexpr int kPageWords = 2048;

// Works on s.Program. A program that fits page 0, or that is too large for the chip's
// memory anyway, is left as it is.
void AddPageSelection(CompilerState& s);

}  // namespace kestrel
