// The chip model: the chip's include file read into its register table, its
// configuration bit names and the map of RAM that may hold variables.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// The paths at which the chip's include file ("P" + ChipName + ".inc") is looked for,
// in the order they are tried: the MPASM folder of the compiler folder (and of the
// data folder when that is another one), the folder where Microchip's MPASM headers
// are installed, then the installed gputils headers.
std::vector<std::string> ChipHeaderPlaces(const CompilerState& s);

// The gputils/MPASM linker script of the chip that belongs with a header file, or ""
// when there is none. Its SHAREBANK ... PROTECTED lines name the RAM ranges that are
// mirrors of other RAM.
std::string FindLinkerScript(const std::string& headerPath, const std::string& chipName);

// Everything BuildMemoryMap does once the files are read: the register table, the
// configuration bit names, MaxRAM, the memory map and the free-address list.
// linkerScript may be empty (no mirrors known beyond the header's own lines).
void ReadChipModel(CompilerState& s, const std::vector<std::string>& header,
                   const std::vector<std::string>& linkerScript);

// Marks the mirrored RAM ranges of a linker script used in MemoryMap.
void MarkLinkerScriptMirrors(CompilerState& s, const std::vector<std::string>& linkerScript);

}  // namespace kestrel
