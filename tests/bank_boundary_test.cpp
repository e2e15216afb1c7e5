// The compiler's working variables on both sides of a bank boundary: an array declared
// first takes a little more of bank 0 in every program of the table, so that the
// boundary falls between each pair of neighbouring working variables in turn (the
// operands and result of the calculation routines, the division variables, parameters).
// A library routine whose bit test skips an instruction on a variable of another bank
// gets a jump around that instruction instead; every result must be right.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cases.h"

namespace {

const char* const kProgram =
    "'@expect PRODUCT = 140\n"
    "'@expect QUOTIENT = 28\n"
    "'@expect word WPRODUCT = 14000\n"
    "'@expect word WQUOTIENT = 142\n"
    "'@expect LESS = 1\n"
    "'@expect WLESS = 1\n"
    "'@expect HALVED = 100\n"
    "'@expect SHOWN = 21\n"
    "'@cycles 100000\n"
    "DIM WPRODUCT AS WORD\n"
    "DIM WQUOTIENT AS WORD\n"
    "DIM WA AS WORD\n"
    "FUNCTION HALF(HV)\n"
    "  HALF = HV / 2\n"
    "END FUNCTION\n"
    "SUB SHOW(SV)\n"
    "  SHOWN = SV * 3\n"
    "END SUB\n"
    "BIG(0) = 1\n"
    "BA = 200\n"
    "BB = 7\n"
    "WA = 1000\n"
    "PRODUCT = BB * 20\n"
    "QUOTIENT = BA / BB\n"
    "WPRODUCT = WA * 14\n"
    "WQUOTIENT = WA / BB\n"
    "LESS = 0\n"
    "IF BB * 2 < BA / 10 THEN LESS = 1\n"
    "WLESS = 0\n"
    "IF WA * 2 > WPRODUCT / 10 THEN WLESS = 1\n"
    "HALVED = HALF(BA)\n"
    "SHOW BB\n";

class BankBoundary : public ::testing::TestWithParam<std::string> {};

TEST_P(BankBoundary, WorkingVariablesOnEitherSide) {
  for (int size = 76; size <= 95; size++) {
    SCOPED_TRACE("DIM BIG(" + std::to_string(size) + ")");
    bench::SimulationCase c = bench::ParseCase("#chip " + GetParam() + ", 4\nDIM BIG(" + std::to_string(size) +
                                               ")\n" + kProgram);
    c.noAssemblerWarnings = true;
    for (const std::string& failure : bench::CheckCase(c)) ADD_FAILURE() << failure;
  }
}

INSTANTIATE_TEST_SUITE_P(Chips, BankBoundary, ::testing::Values("16F628A", "16F877A"));

}  // namespace
