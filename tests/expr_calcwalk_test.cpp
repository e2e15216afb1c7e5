// The byte and word calculations' two walks, the tree walk and the text walk, compared:
// every calculation is compiled by both, and the lines, temporaries, variables,
// messages and result operand must be the same. First a table of forms, then every
// calculation of the programs the project holds (the suite, the simulation cases, the
// examples, the benchmark's generated programs, the guide's programs) and of a batch of
// the differential tester's random programs.
#include "compiler/expr/calcemit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/program_generator.h"
#include "compiler/chip/chipmodel.h"
#include "compiler/driver/driver.h"
#include "compiler/expr/calculation.h"
#include "tests/difftest/generator.h"
#include "tests/expr_fixture.h"
#include "tests/support/bench.h"
#include "tests/support/guideprograms.h"
#include "tests/support/suiteprograms.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

// Collects the comparisons while it lives.
struct Comparisons {
  Comparisons() {
    SetWalkComparison([this](const WalkComparison& c) { seen.push_back(c); });
  }
  ~Comparisons() { SetWalkComparison(nullptr); }
  std::vector<WalkComparison> seen;
};

struct Mode {
  bool wide;
  bool enhanced;
  bool optimise;
};

const Mode kModes[] = {{false, false, true}, {true, false, true}, {false, true, true},
                       {true, true, true},   {false, false, false}, {true, false, false}};

void DeclareNames(CompilerState& s) {
  test::Declare(s, "A");
  test::Declare(s, "B");
  test::Declare(s, "C");
  test::DeclareWord(s, "W");
  test::DeclareWord(s, "V");
}

// Compiles one calculation in the mode; the comparison it made.
WalkComparison CompareOne(const std::string& expression, const Mode& mode) {
  CompilerState s;
  DeclareNames(s);
  if (mode.enhanced) s.Chip.core = ChipCore::Enhanced;
  s.Optimise = mode.optimise;
  s.CalcLineCount = 0;
  s.SysTempCount = 0;
  s.WordCalculation = mode.wide ? 1 : 0;
  Comparisons comparisons;
  std::string text = expression;
  CompileCalculation(s, text);
  if (comparisons.seen.size() != 1) return {expression, false, "no single comparison was made"};
  return comparisons.seen.front();
}

TEST(CalculationWalks, AgreeOnEveryFormTheTreeReads) {
  // The forms the tree walk reads: the order of the classes and of the operators within
  // one, bracket groups (nested, leftmost first, a bit alone in brackets), bit operands
  // and NOT of them, NOT after an operator (also in front of an operand it takes whole),
  // negative constants, signs after + and -, B'...' numbers, folding and its refusals,
  // shifts, the reduced arithmetic and errors.
  const char* const read[] = {
      "A+B*C-B/A",         "A*B+C*A",          "A-B-C",             "A=B+C",
      "A<B&C>A|B~C",       "A{B#C}A",          "(A+B)*(C-A)",       "((A+B)*C)+(A*(B+C))",
      "A*(B+(C-A))/(A+1)", "PORTA.1&B",        "A.0|B.1&C",         "!A.0",
      "!(A.0)",            "!A.0&B",           "A+!B.0",            "A*!B.0+C",
      "(A.0)+B",           "!A&B",             "!!A",               "A&!B|C",
      "A+!B",              "A*!B",             "A=!B",              "!(A+B)",
      "!A=B",              "A+!!B",            "-3+A",              "A*-3",
      "A-(-3)",            "-(3)*A",           "-(2+1)+A",          "2*3+1",
      "(2+3)*A",           "A/0",              "A@0",               "5/0+A",
      "A[3",               "A]B",              "W[9",               "A[8",
      "A*4",               "A/8",              "A@16",              "4*A",
      "A*0",               "0*(A+B)",          "A*1",               "W+300",
      "W-V",               "W*V",              "W/V",               "W@V",
      "W<V",               "W=V",              "V&W|A",             "!W",
      "W.9+A",             "A+1.5",            "A",                 "(A)",
      "7",                 "-7",               "A+B+C+A+B",         "(A+B)=(C+A)",
      "A<3&B>4",           "A+05",             "A.9",               "1-2",
      "A--3",              "A++3",             "A+-3*B",            "A-+-3",
      "A---3",             "A+-B",             "A--B*C",            "1--6/A",
      "1+-15/A",           "A+-6*B/4",         "A-+-6/B-2",         "A+-6*!B/C",
      "A+-6*(B)/C",        "A+-(6)/B",         "10--1",             "A+--!B",
      "B'0101'+A",         "0X3C+B'11'",       "A|B'00011000'",     "A-(-6)/B",
      "A=!B+C",            "A+!B*C",           "A=!!B+C",           "A=!B*C+A",
      "A=!B.0+C",          "A=!-3+B",          "A+!-6/B",           "A=(!B)+C",
      "C=A+!B*C",          "A*B=!C+A&B",       "A+!B*C+A",          "A<!B[1",
      "A+-(+3)",           "A++(-3)",          "A-+(3)*B",          "A-(+B)",
      "A/(B-B)",           "0x10+A",           "A-(-3)+B",          "+A",
  };
  for (const Mode& mode : kModes)
    for (const char* expression : read) {
      const WalkComparison c = CompareOne(expression, mode);
      EXPECT_TRUE(c.treeRead) << expression;
      EXPECT_EQ(c.difference, "") << expression << " wide " << mode.wide << " enhanced " << mode.enhanced
                                  << " optimised " << mode.optimise;
    }
}

TEST(CalculationWalks, LeaveTheFormsTheTreeDoesNotReadToTheText) {
  // Signs of a bracketed operand after + or - (inside or outside the brackets?), a minus
  // in front of a variable, a power, two-character operators, text the tree parses
  // otherwise (a comment mark, &H numbers), and no expression at all.
  const char* const unread[] = {"A+-6*(+B)/C", "-A", "A-+(-B.0)", "A^2", "A<>B", "A<=B",
                                "A'x", "&H10+A", "A+", "(A", "A!B"};
  for (const char* expression : unread) EXPECT_FALSE(CompareOne(expression, kModes[0]).treeRead) << expression;
}

// A sum of terms, "A+B+A+B...".
std::string Chain(int terms) {
  std::string text = "A";
  for (int k = 1; k < terms; k++) text += k % 2 ? "+B" : "+A";
  return text;
}

TEST(CalculationWalks, TakeLongChainsOfOperatorsWithoutRunningOutOfStack) {
  // The tree walk's recursion follows the tree; a chain beyond its depth goes to the
  // text walk, which takes twenty thousand terms in a loop.
  const WalkComparison read = CompareOne(Chain(900), kModes[1]);
  EXPECT_TRUE(read.treeRead);
  EXPECT_EQ(read.difference, "");
  EXPECT_FALSE(CompareOne(Chain(20000), kModes[1]).treeRead);
}

// ---- the programs the project holds ---------------------------------------------------------

const fs::path& SourceRoot() {
  static const fs::path root(KESTREL_SOURCE_DIR);
  return root;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

using bench::FilesIn;

struct Program {
  std::string name;
  std::string source;
  fs::path companions;  // a folder whose other files are copied beside it, or empty
};

std::vector<Program> HeldPrograms() {
  std::vector<Program> programs;
  const fs::path suite = SourceRoot() / "tests" / "suite";
  for (const fs::path& file : FilesIn(suite, false)) {
    if (file.extension() != ".bas") continue;
    const std::string text = ReadFile(file);
    for (const std::string& chip : bench::SuiteChipsOf(text)) {
      std::string problem;
      programs.push_back({file.filename().string() + " " + chip, bench::SuiteSourceForChip(text, chip, problem), suite});
    }
  }
  for (const fs::path& file : FilesIn(SourceRoot() / "tests" / "cases", true))
    if (file.extension() == ".bas") programs.push_back({file.filename().string(), ReadFile(file), {}});
  const fs::path examples = SourceRoot() / "examples";
  for (const fs::path& file : FilesIn(examples, false))
    if (file.extension() == ".bas") programs.push_back({file.filename().string(), ReadFile(file), examples});
  for (int lines : {500, 2000, 4000})
    programs.push_back({"generated " + std::to_string(lines), kestrel_bench::GenerateProgram(lines), {}});
  for (const bench::GuideBlock& block : bench::GuideBlocks((SourceRoot() / "docs" / "guide.md").string()))
    programs.push_back({"docs/guide.md:" + std::to_string(block.line), bench::FramedGuideProgram(block.source), {}});
  return programs;
}

// Random programs of the differential tester: its batch's seed, every feature, on the
// classic and the enhanced core's chips as the batch takes them.
std::vector<Program> RandomPrograms() {
  constexpr uint64_t kSeed = 20261225;
  difftest::Features features;
  std::string error;
  EXPECT_TRUE(difftest::ParseFeatures("all", features, error)) << error;
  std::vector<Program> programs;
  const char* const classic[] = {"16F84", "16F628A", "16F877A"};
  const char* const enhanced[] = {"16F1823", "16F1788"};
  auto add = [&](int index, const std::string& chip) {
    const difftest::Program p = difftest::Generate((kSeed << 24) + static_cast<uint64_t>(index), features, chip);
    programs.push_back({"difftest " + std::to_string(index) + " " + chip, p.Text(), {}});
  };
  for (int index = 0; index < 200; index++) add(index, classic[index % 3]);
  for (int index = 1000; index < 1100; index++) add(index, enhanced[index % 2]);
  return programs;
}

// Compiles the program in its own folder under /tmp, with the comparison on.
void CompileChecked(const Program& program, const std::string& switches, Comparisons&) {
  const fs::path dir = fs::temp_directory_path() / ("kestrel-calcwalk-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (!program.companions.empty())
    for (const fs::path& file : FilesIn(program.companions, false))
      if (file.extension() != ".bas") fs::copy_file(file, dir / file.filename());
  std::ofstream(dir / "prog.bas", std::ios::binary) << program.source;
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  CompilerState s;
  s.ProgramDir = fs::path(KESTREL_BINARY).parent_path().string();
  std::vector<std::string> args = {"/NC"};
  if (!switches.empty()) args.push_back(switches);
  args.push_back("prog.bas");
  // The compiler's console lines are not wanted among the test's.
  std::ostringstream console;
  std::streambuf* const shown = std::cout.rdbuf(console.rdbuf());
  RunCompiler(s, args);
  std::cout.rdbuf(shown);
  fs::current_path(here);
  fs::remove_all(dir);
}

// Every calculation of the programs, compiled with each of the switches, by both walks.
void ExpectWalksAgree(const std::vector<Program>& programs, const std::vector<std::string>& switchSets) {
  Comparisons comparisons;
  std::map<std::string, std::string> differences;  // expression -> difference and program
  std::map<std::string, int> unread;
  size_t read = 0;
  for (const Program& program : programs)
    for (const std::string& switches : switchSets) {
      comparisons.seen.clear();
      CompileChecked(program, switches, comparisons);
      for (const WalkComparison& c : comparisons.seen) {
        if (!c.treeRead) unread[c.expression]++;
        else read++;
        if (!c.difference.empty()) differences.emplace(c.expression, program.name + " " + switches + ": " + c.difference);
      }
    }
  for (const auto& [expression, what] : differences) ADD_FAILURE() << expression << " in " << what;
  EXPECT_GT(read, 0u);
  std::cout << "Calculations read by the tree walk: " << read << "; forms left to the text walk:\n";
  for (const auto& [expression, count] : unread) std::cout << "  " << expression << " (" << count << ")\n";
}

// Every kShards-th program from the shard's own on: each shard stays well inside the
// test time limit on a loaded machine and under the sanitizers, and together they take
// every program.
constexpr size_t kShards = 8;

std::vector<Program> ShardOf(const std::vector<Program>& programs, size_t shard) {
  std::vector<Program> part;
  for (size_t i = shard; i < programs.size(); i += kShards) part.push_back(programs[i]);
  return part;
}

class CalculationWalksShard : public ::testing::TestWithParam<size_t> {};

TEST_P(CalculationWalksShard, AgreeOnTheHeldProgramsUnoptimised) {
  ExpectWalksAgree(ShardOf(HeldPrograms(), GetParam()), {"/O0"});
}

TEST_P(CalculationWalksShard, AgreeOnTheHeldProgramsOptimised) {
  ExpectWalksAgree(ShardOf(HeldPrograms(), GetParam()), {""});
}

TEST_P(CalculationWalksShard, AgreeOnRandomProgramsUnoptimised) {
  ExpectWalksAgree(ShardOf(RandomPrograms(), GetParam()), {"/O0"});
}

TEST_P(CalculationWalksShard, AgreeOnRandomProgramsOptimised) {
  ExpectWalksAgree(ShardOf(RandomPrograms(), GetParam()), {""});
}

INSTANTIATE_TEST_SUITE_P(Shards, CalculationWalksShard, ::testing::Range(size_t{0}, kShards));

}  // namespace
}  // namespace kestrel
