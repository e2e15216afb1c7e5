// The command line: switches, the source file name and the banner.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// Reads the arguments after the program name, one switch or file name part each, sets
// SourceFile, SourceDir, OutputFile, CompilerDir, BatchFile, Verbose, IncludeDirs,
// AssembleHex and RunInSimulator, clears the screen when --clear is given and prints
// the banner. Returns false when the run ends here (usage, version or licence shown, a
// faulty command line, or the source file is missing); exitStatus then holds the
// process's exit status.
bool ParseCommandLine(CompilerState& s, const std::vector<std::string>& args, int& exitStatus);

// The data folder shipped with the program (holding include/), found relative to the
// executable in the build tree and when installed; empty when there is none.
std::string FindShippedDataDir(const std::string& programDir);

// The contact address printed in the licence text and the output file's header.
extern const char* const kContactAddress;

}  // namespace kestrel
