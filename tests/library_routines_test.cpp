// The library routines that reach the output are those the generated code calls: small
// programs, each with one statement whose routine the text of its line does not show
// (a part computed in another width than the line, a FOR loop's test at NEXT), compiled,
// assembled without warnings and run in gpsim on a chip with one bank of RAM in use and
// on one whose working variables lie in another bank.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cases.h"

namespace {

struct LibraryCase {
  const char* what;
  const char* statements;  // after the common declarations
  const char* expectations;
};

// Declarations every case shares: a word parameter, a byte array, word variables.
const char* const kCommon =
    "DIM WV AS WORD\n"
    "DIM SHOWN AS WORD\n"
    "DIM ARR(10)\n"
    "SUB SHOWWORD(SW AS WORD)\n"
    "  SHOWN = SW\n"
    "END SUB\n"
    "BB = 3\n"
    "ARR(6) = 7\n"
    "K = 0\n";

const LibraryCase kCases[] = {
    {"a byte FOR loop with an end above 255 tests in 16 bits at NEXT",
     "T = 0\nFOR I = 1 TO 300\n  T = T + 1\n  IF T = 10 THEN GOTO DONE\nNEXT\nDONE:\n",
     "'@expect T = 10\n'@expect I = 10\n"},
    {"a word FOR loop that counts down by itself tests with the 16-bit 'more than'",
     "DIM DOWNS AS WORD\nDOWNS = 0\nFOR WV = 1000 TO 1\n  DOWNS = DOWNS + 1\nNEXT\n",
     "'@expect word DOWNS = 1000\n'@expect word WV = 1\n"},
    {"a byte argument times a constant for a word parameter multiplies in 16 bits",
     "SHOWWORD BB * 100\n", "'@expect word SHOWN = 300\n"},
    {"an array index computed in bytes in a word assignment multiplies in 8 bits",
     "WV = ARR(BB * 2) + 1000\n", "'@expect word WV = 1007\n"},
    {"an array index computed in bytes in a 16-bit comparison",
     "IF ARR(BB * 2) > 300 THEN K = 1\nIF ARR(BB * 2) < 300 THEN K = K + 2\n", "'@expect K = 2\n"},
    {"a byte compared with a constant above 255",
     "IF BB < 300 THEN K = 1\n", "'@expect K = 1\n"},
};

class LibraryRoutines : public ::testing::TestWithParam<std::string> {};

TEST_P(LibraryRoutines, EveryCalledRoutineIsInTheOutput) {
  for (const LibraryCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // On the PIC16F628A the array fills bank 0, so the working variables lie in bank 1.
    std::string fill = GetParam() == "16F628A" ? "DIM FILLER(80)\n" : "";
    bench::SimulationCase sim = bench::ParseCase(std::string(c.expectations) + "'@cycles 300000\n#chip " +
                                                 GetParam() + ", 4\n" + fill + kCommon + c.statements);
    sim.noAssemblerWarnings = true;
    for (const std::string& failure : bench::CheckCase(sim)) ADD_FAILURE() << failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Chips, LibraryRoutines, ::testing::Values("16F84", "16F628A"));

}  // namespace
