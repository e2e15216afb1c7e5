// The memory map: the chip model (compiler/chip/chipmodel.h) read from the chip's files,
// and from it the register table and the map of RAM that may hold variables.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// The paths at which the chip's include file ("P" + ChipName + ".inc", or ChipName +
// ".inc" for a name that does not begin with a digit) is looked for,
// in the order they are tried: the MPASM folder of the compiler folder (and of the
// data folder when that is another one), the folder where Microchip's MPASM headers
// are installed, then the installed gputils headers.
std::vector<std::string> ChipHeaderPlaces(const CompilerState& s);

// The gputils/MPASM linker script of the chip that belongs with a header file, or ""
// when there is none. Its SHAREBANK ... PROTECTED lines name the RAM ranges that are
// mirrors of other RAM.
std::string FindLinkerScript(const std::string& headerPath, const std::string& chipName);

// Everything BuildMemoryMap does once the files are read: the chip model (s.Chip), the
// register table, MaxRAM, the memory map and the free-address list.
// linkerScript may be empty (no mirrors known beyond the header's own lines).
void ReadChipModel(CompilerState& s, const std::vector<std::string>& header,
                   const std::vector<std::string>& linkerScript);

}  // namespace kestrel
