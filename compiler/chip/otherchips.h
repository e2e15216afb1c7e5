// The register names of the other 14-bit chips: a name that the include file of some
// mid-range chip defines as a register but the chip compiled for lacks is an error, not
// a variable of its own (GPIO or TRISIO on the 16F628A, PORTD on a 18-pin chip).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// The register names (upper case) of the 14-bit chips whose include files lie in the
// folders: the names of their "Register Files" sections. A header counts as 14-bit when
// it puts PCLATH at H'000A' (the baseline chips have none, the PIC18 has it elsewhere).
// Read once per folder list and kept in memory.
const std::set<std::string>& MidRangeRegisterNames(const std::vector<std::string>& folders);

// The folders that hold include files among the places the chip's own file is looked for.
std::vector<std::string> ChipHeaderFolders(const CompilerState& s);

// Whether the chip's register table lacks the name (any case) while another 14-bit
// chip's include file defines it as a register. False when no register table was read.
bool IsRegisterOfOtherChip(const CompilerState& s, const std::string& name);

// Reports "The 16F628A has no register GPIO (DIR GPIO.2 OUT)"; statement may be empty.
void ReportMissingRegister(CompilerState& s, const std::string& name, const std::string& statement);

// Reports each variable that was never declared (no DIM) and is named like a register of
// another 14-bit chip, at the first statement that names it. Run after TidyVariables,
// when the chip's own registers are out of the variable table.
void RefuseRegistersOfOtherChips(CompilerState& s);

}  // namespace kestrel
