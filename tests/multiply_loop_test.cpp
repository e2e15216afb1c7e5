// The byte product of the optimised build, a loop that turns once per bit of the
// multiplier up to its highest set one: the edges (0, 1, 255, powers of two) and random
// pairs, each product of two variables, of a variable and a constant and of a constant
// and a variable, run in gpsim on a classic and an enhanced chip against the product
// modulo 256.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compiler/driver/text.h"
#include "tests/support/cases.h"

namespace {

std::vector<std::pair<int, int>> Factors() {
  std::vector<std::pair<int, int>> pairs = {{0, 0},   {0, 255},  {255, 0},  {1, 1},    {1, 255}, {255, 1},
                                            {255, 255}, {2, 128}, {128, 2}, {16, 16}, {128, 128}, {64, 4},
                                            {3, 85},  {37, 7},   {7, 37},   {127, 127}};
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 8; i++) pairs.push_back({byte(random), byte(random)});
  return pairs;
}

// Each pair: A and B as variables, then A * B, A * b and a * B.
std::string ProductsProgram(const std::string& chip, const std::vector<std::pair<int, int>>& pairs) {
  std::string expect = "'@cycles 200000\n";
  std::string body;
  for (size_t i = 0; i < pairs.size(); i++) {
    const auto [a, b] = pairs[i];
    const std::string n = std::to_string(i), product = std::to_string((a * b) & 0xFF);
    for (const char* name : {"P", "Q", "R"}) expect += "'@expect " + std::string(name) + n + " = " + product + "\n";
    body += "A = " + std::to_string(a) + "\nB = " + std::to_string(b) + "\n";
    body += "P" + n + " = A * B\nQ" + n + " = A * " + std::to_string(b) + "\nR" + n + " = " + std::to_string(a) +
            " * B\n";
  }
  return expect + "#chip " + chip + ", 4\n" + body;
}

class MultiplyLoop : public ::testing::TestWithParam<std::string> {};

TEST_P(MultiplyLoop, ProductsMatchTheModel) {
  bench::SimulationCase c = bench::ParseCase(ProductsProgram(GetParam(), Factors()));
  c.noAssemblerWarnings = true;
  for (const std::string& failure : bench::CheckCase(c)) ADD_FAILURE() << failure;
}

// The loop form is the one compiled when optimising, the unrolled one with /O0. Two
// products, so that the routine stays a routine rather than standing at its one call.
TEST_P(MultiplyLoop, TheOptimisedBuildCallsTheLoop) {
  const std::string source = "#chip " + GetParam() + ", 4\nA = 3\nB = 5\nC = A * B\nC = C * A\n";
  bench::TempDir dir;
  const std::string optimised = kestrel::UCase(bench::Compile(dir, source).asmText);
  EXPECT_NE(optimised.find("CALL\tSYSMULTSUBLOOP"), std::string::npos) << optimised;
  bench::TempDir other;
  const std::string plain = kestrel::UCase(bench::Compile(other, source, "prog.bas", "/O0").asmText);
  EXPECT_EQ(plain.find("SYSMULTSUBLOOP"), std::string::npos);
  EXPECT_NE(plain.find("CALL\tSYSMULTSUB"), std::string::npos) << plain;
}

INSTANTIATE_TEST_SUITE_P(Chips, MultiplyLoop, ::testing::Values("16F877A", "16F1823"));

}  // namespace
