// Programs of one construct repeated many times (the benchmark's deep FOR nest, long
// sum and long AND condition, bench/program_generator.cpp). Small enough to run, each
// is assembled and run in gpsim and its count checked; at the benchmark's size none
// fits the chip, and the compiler must say so (the benchmark prints how long it takes).
#include <gtest/gtest.h>

#include <string>

#include "bench/program_generator.h"
#include "tests/support/cases.h"

namespace {

struct ShapeCase {
  const char* name;
  std::string program;
  std::string expectations;  // '@ lines
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class LargeShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LargeShape, CompilesToWhatRuns) {
  const ShapeCase& shape = GetParam();
  const bench::SimulationCase c = bench::ParseCase(shape.expectations + shape.program);
  for (const std::string& failure : bench::CheckCase(c)) ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LargeShape,
    ::testing::Values(
        // 2^9 rounds of the innermost body; each loop's variable ends at its end value.
        ShapeCase{"NestedFor9", kestrel_bench::GenerateNestedForLoops(9, 2),
                  "'@expect word COUNT = 512\n'@expect V1 = 2\n'@expect V9 = 2\n'@cycles 400000\n"},
        ShapeCase{"NestedFor60Once", kestrel_bench::GenerateNestedForLoops(60, 1),
                  "'@expect word COUNT = 1\n'@expect V30 = 1\n"},
        ShapeCase{"Sum40", kestrel_bench::GenerateLongSum(40), "'@expect word X = 120\n"},
        ShapeCase{"AndChain80True", kestrel_bench::GenerateLongAndCondition(80, false), "'@expect FLAG = 1\n"},
        ShapeCase{"AndChain80LastFalse", kestrel_bench::GenerateLongAndCondition(80, true), "'@expect FLAG = 0\n"},
        // The benchmark's sizes: far beyond the chip, refused with the reason.
        ShapeCase{"NestedFor10000", kestrel_bench::GenerateNestedForLoops(10000, 2),
                  "'@expect error Not enough RAM for all variables\n'@expect error Program is too large\n"},
        ShapeCase{"Sum20000", kestrel_bench::GenerateLongSum(20000),
                  "'@expect error Not enough RAM for all variables\n'@expect error Program is too large\n"},
        ShapeCase{"AndChain5000", kestrel_bench::GenerateLongAndCondition(5000, false),
                  "'@expect error Program is too large\n"}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
