// One spelling per symbol in the finished program.
#pragma once

#include "compiler/driver/state.h"

namespace kestrel {

// The passes meet names in several letter cases (the library is loaded upper-cased,
// generated code writes SysCalcTempA, the equ line keeps one spelling), while the
// assembler tells symbols apart by case. This rewrites every operand that names a
// label, a variable or a chip register in the spelling of its definition: the label
// line, the variable table, the chip's include file.
void UnifySymbolCase(CompilerState& s);

}  // namespace kestrel
