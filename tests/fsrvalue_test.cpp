// The pointer pass on small programs run in gpsim: a load of FSR one element on becomes
// incf or decf FSR, one further on an addwf, an element of a known address in its own
// bank is named directly and its load goes; and wherever the pointer or its index may
// have changed (the index written, the program's own write of FSR, a label, a call, a
// change that a skip may pass over) the load stays and the values come out right.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/bench.h"
#include "tests/support/cases.h"

namespace {

struct PointerCase {
  const char* name;
  const char* program;  // after "#chip ..., 4", with its '@expect lines
  const char* present;  // code the optimised output holds ("" for none)
  const char* absent;   // code it must not hold ("" for none)
};

std::ostream& operator<<(std::ostream& out, const PointerCase& c) { return out << c.name; }

// The code lines of an .asm text with every run of blanks and tabs one blank.
std::string Normalised(const std::string& text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !out.empty() && out.back() != '\n' && c != '\n') out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

const PointerCase kCases[] = {
    {"NextElementSteps",
     "'@expect S = 40\nDIM A(6)\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 2\nS = A(I) + A(I + 1) + A(I + 2) - 5\n",
     "incf FSR,F", ""},
    {"PreviousElementSteps", "'@expect S = 5\nDIM A(6)\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 2\nS = A(I + 1) - A(I)\n",
     "decf FSR,F", ""},
    {"FarElementAdds", "'@expect S = 25\nDIM A(6)\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 0\nS = A(I) + A(I + 5)\n",
     "addwf FSR,F", ""},
    {"IndexWrittenBetween",
     "'@expect S = 15\n'@expect T = 20\nDIM A(6)\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 3\nS = A(I)\nI = I + 1\n"
     "T = A(I)\n",
     "", ""},
    {"IndexWrittenOnOneWay",
     "'@expect S = 15\n'@expect T = 20\nDIM A(6)\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 3\nS = A(I)\n"
     "IF S = 15 THEN I = I + 1\nT = A(I)\n",
     "", ""},
    {"OwnWriteOfTheRegister",
     "'@expect S = 10\n'@expect T = 10\nDIM A(6)\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 2\nS = A(I)\nFSR = 0\n"
     "T = A(I)\n",
     "", ""},
    {"LabelBetween",
     "'@expect S = 10\n'@expect T = 15\nDIM A(6)\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 2\nS = A(I)\nGOTO ONWARD\n"
     "ONWARD:\nT = A(I + 1)\n",
     "", ""},
    {"CallBetween",
     "'@expect S = 10\n'@expect T = 100\nDIM A(6)\nDIM B(4)\nSUB FILL\n  FOR K = 0 TO 3\n    B(K) = 100\n  NEXT\n"
     "END SUB\nFOR I = 0 TO 5\n  A(I) = I * 5\nNEXT\nI = 2\nS = A(I)\nFILL\nT = B(I)\n",
     "", ""},
    {"ConstantElementsNamed",
     "'@expect S = 18\nDIM A(3)\nA(0) = 5\nA(1) = 6\nA(2) = 7\nDO\n  S = A(0) + A(1) + A(2)\nLOOP UNTIL S > 0\n", "",
     "movwf INDF"},
    {"WordElementsBothBytes",
     "'@expect word S = 1300\nDIM A(3) AS WORD\nDIM S AS WORD\nA(0) = 300\nA(1) = 1000\nA(2) = A(0) + A(1)\n"
     "S = A(2)\n",
     "", ""},
};

class PointerPass : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerPass, RunsRightAndShortensWhereItMay) {
  const PointerCase& c = GetParam();
  for (const char* chip : {"16F877A", "16F88"}) {
    SCOPED_TRACE(chip);
    const std::string source = std::string("#chip ") + chip + ", 4\n" + c.program;
    bench::SimulationCase sim = bench::ParseCase(source);
    sim.noAssemblerWarnings = true;
    for (const std::string& failure : bench::CheckCase(sim)) ADD_FAILURE() << failure;
    bench::TempDir dir;
    const std::string code = Normalised(bench::Compile(dir, source).asmText);
    if (*c.present) {
      EXPECT_NE(code.find(c.present), std::string::npos) << code;
    }
    if (*c.absent) {
      EXPECT_EQ(code.find(c.absent), std::string::npos) << code;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerPass, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

}  // namespace
