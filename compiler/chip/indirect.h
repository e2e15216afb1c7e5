// Indirect access to RAM on the two 14-bit cores: the classic core's FSR and INDF with
// STATUS IRP choosing the upper half of RAM, the enhanced core's FSR0L/FSR0H and INDF0.
#pragma once

#include <string>
#include <vector>

#include "compiler/chip/chipmodel.h"

namespace kestrel {

// The lines that point the upper part of the indirect address at the RAM address:
// IRP set or cleared, or FSR0H loaded.
std::vector<std::string> IndirectBankLines(const ChipModel& chip, int address);
// The same from an array parameter's "_H" variable (bit 0 on the classic core, the
// address's upper byte on the enhanced core).
std::vector<std::string> IndirectBankLinesFrom(const ChipModel& chip, const std::string& highVariable);

}  // namespace kestrel
