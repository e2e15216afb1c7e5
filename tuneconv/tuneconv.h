// The NQC song importer.
#pragma once

namespace tuneconv {

// Runs the converter for the command line; returns the exit status.
int RunTuneConv(int argc, char** argv);

}  // namespace tuneconv
