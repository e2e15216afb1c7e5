// The PIC mid-range instruction table.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// When line begins with a PIC instruction mnemonic followed by a blank, the mnemonic
// becomes lower case and the line gets its leading blank (an assembler line).
void MarkAsmInstruction(CompilerState& s, std::string& line);
// True when word (upper case) is a mnemonic that MarkAsmInstruction takes: followed by
// operands, or, when alone is true, standing alone on the line.
bool IsAsmMnemonic(const std::string& word, bool alone);
// True when operand index (0 for the first) of the mnemonic (any letter case) can only
// be a value of the chip's include file: the destination of a file instruction (W, F)
// and the bit of a bit instruction (C, Z, RP0 ...). Every other operand may name the
// program's variables and labels.
bool IsChipOperand(const std::string& mnemonic, int index);

}  // namespace kestrel
