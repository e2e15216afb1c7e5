// The interrupt vector of an optimised program: a program that nothing lets take an
// interrupt starts its initialisation at address 0, without the jump over the vector and
// the placeholder at address 4; anything that can turn interrupts on (a handler, a write
// of INTCON's enable bit or of the whole register, a retfie) keeps them. Each program is
// compiled optimised and with /O0 (which always keeps the vector), assembled and run in
// gpsim to its end with the expected variable.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/bench.h"

namespace {

struct VectorCase {
  const char* name;
  const char* source;
  bool keepsVector;
  const char* variable;  // a byte variable the run must leave
  int value;
};

std::ostream& operator<<(std::ostream& out, const VectorCase& c) { return out << c.name; }

// The ORG 4 line, whatever the line ends are.
bool HasInterruptVector(const std::string& asmText) {
  for (const char* line : {"\tORG\t4\n", "\tORG\t4\r\n"})
    if (asmText.find(line) != std::string::npos) return true;
  return false;
}

class InterruptVector : public testing::TestWithParam<VectorCase> {};

TEST_P(InterruptVector, GoesOnlyWhereNothingTurnsInterruptsOn) {
  const VectorCase& c = GetParam();
  for (const char* switches : {"", "/O0"}) {
    bench::TempDir dir;
    const bench::Run r = bench::CompileAndSimulate(dir, c.source, {}, switches);
    ASSERT_TRUE(r.Built()) << c.source << r.Diagnosis();
    EXPECT_TRUE(r.sim.reachedEnd) << switches << "\n" << r.compilation.asmText;
    EXPECT_EQ(r.Variable(c.variable), c.value) << switches << "\n" << r.compilation.asmText;
    const bool optimised = std::string(switches).empty();
    const bool kept = c.keepsVector || !optimised;
    EXPECT_EQ(HasInterruptVector(r.compilation.asmText), kept) << switches << "\n" << r.compilation.asmText;
    if (!kept) {
      EXPECT_EQ(bench::LabelAddress(r.assembly.listing, "SystemInitialise"), 0) << r.assembly.listing;
    }
  }
}

const VectorCase kCases[] = {
    {"NoInterruptAnywhere", "#chip 16F877A, 4\nX = 5\nY = X + 1\n", false, "Y", 6},
    {"EnhancedCore", "#chip 16F1788, 4\nX = 5\nY = X + 2\n", false, "Y", 7},
    {"EnableBitCleared", "#chip 16F628A, 4\nSET INTCON.GIE OFF\nY = 3\n", false, "Y", 3},
    {"EnableBitSet", "#chip 16F877A, 4\nSET INTCON.GIE ON\nY = 4\n", true, "Y", 4},
    {"WholeRegisterWritten", "#chip 16F88, 4\nINTCON = 0\nY = 5\n", true, "Y", 5},
    {"OwnRetfie", "#chip 16F877A, 4\nGOTO PAST\nretfie\nPAST:\nY = 6\n", true, "Y", 6},
    {"Handler",
     "#chip 16F877A, 4\nON INTERRUPT Timer0Overflow CALL TICK\nY = 7\nINTOFF\nEND\nSUB TICK\n  T = T + 1\nEND SUB\n",
     true, "Y", 7},
};

INSTANTIATE_TEST_SUITE_P(Programs, InterruptVector, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<VectorCase>& info) { return std::string(info.param.name); });

// A program with no code before its end starts at its end: it has ended at cycle 0.
TEST(InterruptVector, EmptyProgramEndsAtTheResetAddress) {
  bench::TempDir dir;
  const bench::Run r = bench::CompileAndSimulate(dir, "#chip 16F84, 4\n");
  ASSERT_TRUE(r.Built()) << r.Diagnosis();
  EXPECT_EQ(bench::LabelAddress(r.assembly.listing, "BASPROGRAMEND"), 0);
  EXPECT_TRUE(r.sim.reachedEnd);
  EXPECT_EQ(r.sim.cycles, 0);
}

}  // namespace
