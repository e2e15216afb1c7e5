// The low-level library routines, run in gpsim: every 8-bit routine over all 65,536
// operand pairs, every 16-bit routine over the edge values in every combination and
// 10,000 random pairs.
#include <climits>
#include <functional>
#include <random>

#include "tests/library_frame.h"

namespace {

using namespace libframe;

const std::map<std::string, Routine>& Library() {
  static const std::map<std::string, Routine> library = LoadLibrary();
  return library;
}

const Routine* Find(const std::string& name) {
  auto it = Library().find(name);
  return it == Library().end() ? nullptr : &it->second;
}

// What a routine must leave, given the operands: the expected bytes at the read
// addresses, or a text saying what is wrong.
using Check = std::function<std::string(int a, int b, const std::vector<int>& got)>;

std::string Expect(const char* what, long expected, long got) {
  if (expected == got) return "";
  return std::string(what) + " is " + std::to_string(got) + ", expected " + std::to_string(expected);
}

struct Result {
  int failures = 0;
  std::string firstFailures;
  long best = LONG_MAX, worst = 0;
};

Result RunAndCheck(const Routine& r, const std::vector<std::pair<int, int>>& pairs,
                   const std::function<Case(int, int)>& makeCase, const std::vector<int>& reads,
                   const Check& check) {
  std::vector<Case> cases;
  for (const auto& [a, b] : pairs) cases.push_back(makeCase(a, b));
  Outcome outcome = RunCases(r, cases, reads);
  Result result;
  if (!outcome.error.empty()) {
    result.failures = -1;
    result.firstFailures = outcome.error.substr(0, 2000);
    return result;
  }
  for (size_t i = 0; i < pairs.size(); i++) {
    std::string problem = outcome.reads[i].size() == reads.size()
                              ? check(pairs[i].first, pairs[i].second, outcome.reads[i])
                              : "missing register reads";
    if (!problem.empty() && ++result.failures <= 5)
      result.firstFailures += r.name + "(" + std::to_string(pairs[i].first) + ", " +
                              std::to_string(pairs[i].second) + "): " + problem + "\n";
    result.best = std::min(result.best, outcome.cycles[i]);
    result.worst = std::max(result.worst, outcome.cycles[i]);
  }
  return result;
}

std::vector<std::pair<int, int>> AllBytePairs() {
  std::vector<std::pair<int, int>> pairs;
  for (int a = 0; a < 256; a++)
    for (int b = 0; b < 256; b++) pairs.push_back({a, b});
  return pairs;
}

std::vector<std::pair<int, int>> WordPairs() {
  static const int kEdges[] = {0, 1, 255, 256, 32767, 32768, 65535};
  std::vector<std::pair<int, int>> pairs;
  for (int a : kEdges)
    for (int b : kEdges) pairs.push_back({a, b});
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> word(0, 65535);
  for (int i = 0; i < 10000; i++) pairs.push_back({word(random), word(random)});
  return pairs;
}

// Byte operands in A and B; X starts with a value the routine must overwrite.
Case ByteCase(int a, int b) { return Case{{{kA, a}, {kB, b}, {kX, 0xA5}}}; }
// Word operands, low bytes in A and B, high bytes in the _H partners.
Case WordCase(int a, int b) {
  return Case{{{kA, a & 255}, {kAH, a >> 8}, {kB, b & 255}, {kBH, b >> 8}, {kX, 0xA5}, {kXH, 0x5A}}};
}
// The crosswise placement of the ordered word comparisons.
Case CrosswiseCase(int a, int b) {
  return Case{{{kA, a >> 8}, {kAH, a & 255}, {kB, b >> 8}, {kBH, b & 255}, {kX, 0xA5}, {kXH, 0x5A}}};
}

const std::vector<int> kByteReads = {kA, kB, kX};
const std::vector<int> kWordReads = {kA, kAH, kB, kBH, kX, kXH};

struct ComparisonCase {
  const char* name;
  std::function<bool(int, int)> holds;
  bool crosswise;  // for the 16 forms
};

const ComparisonCase kComparisons[] = {
    {"SYSCOMPEQUAL", [](int a, int b) { return a == b; }, false},
    {"SYSCOMPNOTEQUAL", [](int a, int b) { return a != b; }, false},
    {"SYSCOMPLESSTHAN", [](int a, int b) { return a < b; }, true},
    {"SYSCOMPMORETHAN", [](int a, int b) { return a > b; }, true},
    {"SYSCOMPLESSOREQUAL", [](int a, int b) { return a <= b; }, true},
    {"SYSCOMPMOREOREQUAL", [](int a, int b) { return a >= b; }, true},
};

// Names the parameter in test listings.
void PrintTo(const ComparisonCase& c, std::ostream* out) { *out << c.name; }

void ExpectClean(const Result& result) {
  EXPECT_EQ(result.failures, 0) << result.firstFailures;
}

class ByteComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ByteComparison, GivesAllOnesForTrueAndZeroForFalseOnEveryPair) {
  const ComparisonCase& c = GetParam();
  const Routine* r = Find(c.name);
  ASSERT_NE(r, nullptr) << c.name << " is not in the library";
  ExpectClean(RunAndCheck(*r, AllBytePairs(), ByteCase, kByteReads,
                          [&](int a, int b, const std::vector<int>& got) {
                            std::string p = Expect("SysCalcTempX", c.holds(a, b) ? 255 : 0, got[2]);
                            if (p.empty()) p = Expect("SysCalcTempA", a, got[0]);
                            if (p.empty()) p = Expect("SysCalcTempB", b, got[1]);
                            return p;
                          }));
}

INSTANTIATE_TEST_SUITE_P(Library, ByteComparison, ::testing::ValuesIn(kComparisons),
                         [](const auto& info) { return std::string(info.param.name); });

class WordComparison : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(WordComparison, GivesAllOnesForTrueAndZeroForFalseOnEdgesAndRandomPairs) {
  const ComparisonCase& c = GetParam();
  const std::string name = std::string(c.name) + "16";
  const Routine* r = Find(name);
  ASSERT_NE(r, nullptr) << name << " is not in the library";
  auto makeCase = c.crosswise ? CrosswiseCase : WordCase;
  ExpectClean(RunAndCheck(*r, WordPairs(), makeCase, kWordReads,
                          [&](int a, int b, const std::vector<int>& got) {
                            std::string p = Expect("SysCalcTempX", c.holds(a, b) ? 255 : 0, got[4]);
                            Case expected = makeCase(a, b);
                            for (int k = 0; k < 4 && p.empty(); k++)
                              p = Expect("operand byte", expected.writes[k].second, got[k]);
                            return p;
                          }));
}

INSTANTIATE_TEST_SUITE_P(Library, WordComparison, ::testing::ValuesIn(kComparisons),
                         [](const auto& info) { return std::string(info.param.name) + "16"; });

TEST(LibraryMultiplication, ByteProductIsTheLowByteOnEveryPair) {
  const Routine* r = Find("SYSMULTSUB");
  ASSERT_NE(r, nullptr);
  ExpectClean(RunAndCheck(*r, AllBytePairs(), ByteCase, kByteReads,
                          [](int a, int b, const std::vector<int>& got) {
                            return Expect("SysCalcTempX", (a * b) & 255, got[2]);
                          }));
}

TEST(LibraryMultiplication, WordProductIsTheLowWordOnEdgesAndRandomPairs) {
  const Routine* r = Find("SYSMULTSUB16");
  ASSERT_NE(r, nullptr);
  ExpectClean(RunAndCheck(*r, WordPairs(), WordCase, kWordReads,
                          [](int a, int b, const std::vector<int>& got) {
                            long product = (static_cast<long>(a) * b) & 0xFFFF;
                            return Expect("SysCalcTempX:X_H", product, got[4] + 256 * got[5]);
                          }));
}

TEST(LibraryDivision, ByteQuotientAndRemainderOnEveryPairAndAllOnesForZeroDivisor) {
  const Routine* r = Find("SYSDIVSUB");
  ASSERT_NE(r, nullptr);
  ExpectClean(RunAndCheck(*r, AllBytePairs(), ByteCase, kByteReads,
                          [](int a, int b, const std::vector<int>& got) {
                            std::string p = Expect("quotient", b ? a / b : 255, got[0]);
                            if (p.empty()) p = Expect("remainder", b ? a % b : a, got[2]);
                            return p;
                          }));
}

TEST(LibraryDivision, WordQuotientAndRemainderOnEdgesAndRandomPairs) {
  const Routine* r = Find("SYSDIVSUB16");
  ASSERT_NE(r, nullptr);
  ExpectClean(RunAndCheck(*r, WordPairs(), WordCase, kWordReads,
                          [](int a, int b, const std::vector<int>& got) {
                            std::string p = Expect("quotient", b ? a / b : 65535, got[0] + 256 * got[1]);
                            if (p.empty()) p = Expect("remainder", b ? a % b : a, got[4] + 256 * got[5]);
                            return p;
                          }));
}

TEST(LibraryFiles, EveryRoutineTheCompilerCallsIsThereInCompilableForm) {
  std::vector<std::string> names = {"SYSMULTSUB", "SYSMULTSUB16", "SYSDIVSUB", "SYSDIVSUB16"};
  for (const ComparisonCase& c : kComparisons) {
    names.push_back(c.name);
    names.push_back(std::string(c.name) + "16");
  }
  for (const std::string& name : names) {
    const Routine* r = Find(name);
    ASSERT_NE(r, nullptr) << name;
    EXPECT_FALSE(r->lines.empty()) << name;
    EXPECT_TRUE(r->problems.empty()) << name << ": " << (r->problems.empty() ? "" : r->problems[0]);
  }
}

}  // namespace
