// The calculation compiler: expressions on byte and word operands into PIC code.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Compiles expression into ScratchLines(1..CalcLineCount); on return expression holds
// the result operand. CalcLineCount, SysTempCount and WordCalculation are set by the
// caller.
void CompileCalculation(CompilerState& s, std::string& expression);

}  // namespace kestrel
