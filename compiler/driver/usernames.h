// The program's names in the assembler file: the few that cannot be written at all are
// refused, and those that the chip's include file or gpasm already use get a form of
// their own.
#pragma once

#include <set>
#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// The spelling a name of the program takes in the output when it clashes: NAME?. gpasm
// and MPASM read '?' as part of a symbol, while a BASIC name and the symbols of an
// include file never hold it, so the form is no other name of the program or the chip.
std::string ClashFreeName(const std::string& name);
// The name as the program wrote it, from either spelling (C? gives C).
std::string ProgramName(const std::string& outputName);

// True when gpasm would read the name as a symbol of the chip's include file (in its
// letter case) or as one of its own words (instructions, directives, operators).
bool ClashesWithAssembler(const std::set<std::string>& chipSymbols, const std::string& name);

// Refuses what no spelling can mend: a variable name holding a blank, and a label or
// SUB called BASPROGRAMEND, the compiler's own label at the end of every program.
void CheckVariableNames(CompilerState& s);

// Gives every variable, label and subroutine whose name clashes its clash-free form,
// in the variable table, on its label line and in every operand that means it: the
// file register of an instruction, a literal, a jump target, a directive's operand.
// The destination of a file instruction (W, F) and the bit of a bit instruction keep
// the chip's meaning: "btfss STATUS, C" tests the carry bit even beside a variable C.
void GiveClashFreeNames(CompilerState& s);

}  // namespace kestrel
