// Writes valid BASIC programs of a given size that mix the language's constructs, for
// the compile-speed benchmark.
#pragma once

#include <string>

namespace kestrel_bench {

// A program of about `lines` source lines for the PIC16F877A at 20 MHz: blocks of
// assignments, word arithmetic, IF, FOR and DO loops, WAIT, SUB calls with parameters,
// array elements and string copies, and the SUBs they call at the end.
std::string GenerateProgram(int lines);

// Programs of one construct at a size that once took the compiler far more than linear
// time, for the PIC16F877A at 20 MHz. Each counts into a variable that a simulation can
// check at a small size.
//
// depth FOR loops inside each other, each with its own byte variable V1, V2, ... running
// 1 TO turns and closed by NEXT with its name; the innermost body adds 1 to the word
// COUNT, which ends as turns to the power depth (modulo 65536).
std::string GenerateNestedForLoops(int depth, int turns);
// The word X = A + A + ... with terms terms, A being 3: X ends as 3 * terms.
std::string GenerateLongSum(int terms);
// An IF whose condition is terms comparisons A = 1 joined by AND, A being 1, that sets
// FLAG to 1; with lastFails the last comparison is A = 2 and FLAG stays 0.
std::string GenerateLongAndCondition(int terms, bool lastFails);

}  // namespace kestrel_bench
