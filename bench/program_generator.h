// Writes valid BASIC programs of a given size that mix the language's constructs, for
// the compile-speed benchmark.
#pragma once

#include <string>

namespace kestrel_bench {

// A program of about `lines` source lines for the PIC16F877A at 20 MHz: blocks of
// assignments, word arithmetic, IF, FOR and DO loops, WAIT, SUB calls with parameters,
// array elements and string copies, and the SUBs they call at the end.
std::string GenerateProgram(int lines);

}  // namespace kestrel_bench
