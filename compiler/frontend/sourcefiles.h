// The files that make up a program: the main file, its includes and the library.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// The path to open for a row of SourceFiles: the main file in the letter case the
// user typed, every other row as listed.
std::string SourceFileOpenPath(const CompilerState& s, int row);
// The lines of source file row as the user wrote them, for messages and the output's
// comments: TABs and CRs as blanks, trimmed; none when the file cannot be read.
std::vector<std::string> ReadSourceLines(const CompilerState& s, int row);
// The folder that holds include/ and include/lowlevel/.
std::string LibraryDataDir(const CompilerState& s);
// True when a row of SourceFiles is a file of the library: one under include/ of the
// data folder (listed in lowlevel.dat, or named by an #INCLUDE <file>).
bool IsLibraryFile(const CompilerState& s, int row);

}  // namespace kestrel
