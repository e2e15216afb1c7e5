// Bank selection: banksel entries wherever the program moves to a register or variable
// of another bank.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// Works on the program part of s.Program (from s.ProgramStart): the vectors and the
// initialisation before it select their own banks.
void AddBankSelection(CompilerState& s);

}  // namespace kestrel
