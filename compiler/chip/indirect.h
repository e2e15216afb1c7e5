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

// The enhanced core's linear view of data memory: the general-purpose RAM of every bank
// (H'20' to H'6F', 80 bytes a bank) one bank after the other from H'2000'.
inline constexpr int kLinearBankBytes = 80;
// The linear address of a RAM address, -1 when it has none (the core registers, the
// special function registers, common RAM, any address on the classic core).
int LinearAddress(const ChipModel& chip, int address);
// The RAM address (bank and offset) that a linear address stands for.
int BankedAddress(int linear);

}  // namespace kestrel
