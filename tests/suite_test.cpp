// The whole-language suite: complete BASIC programs under tests/suite/, each compiled,
// assembled and run in gpsim on every chip it names. One test per program and chip,
// named after both (Suite/SuiteProgram.Runs/word_sums_PIC16F628A).
//
// A suite program is a simulation case (see tests/support/cases.h) with two more kinds
// of comment line:
//   '@chips 16F84 16F628A 16F877A 12F675 16F88   the chips it runs on; the model of its
//                                                #CHIP line is replaced by each in turn
//   '@on 12F675: expect GPIO.0 = 1               a case line for some chips only
//   '@on 16F84 16F628A: cycles 9000              (chips separated by blanks)
// The other files of tests/suite/ (included files) are written beside the program.
// gpasm must assemble every program without warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/cases.h"
#include "tests/support/suiteprograms.h"

namespace {

namespace fs = std::filesystem;

std::string SuiteFolder() { return std::string(KESTREL_SOURCE_DIR) + "/tests/suite"; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct SuiteRun {
  std::string file;  // name under tests/suite/
  std::string chip;
};

void PrintTo(const SuiteRun& run, std::ostream* out) { *out << run.file << " on PIC" << run.chip; }

std::vector<SuiteRun> FindSuiteRuns() {
  std::vector<SuiteRun> runs;
  std::error_code ec;
  if (!fs::is_directory(SuiteFolder(), ec)) return runs;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(SuiteFolder(), ec))
    if (entry.is_regular_file() && entry.path().extension() == ".bas") files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    std::vector<std::string> chips = bench::SuiteChipsOf(ReadFile(fs::path(SuiteFolder()) / file));
    if (chips.empty()) runs.push_back({file, "NONE"});  // fails: names no chip
    for (const std::string& chip : chips) runs.push_back({file, chip});
  }
  return runs;
}

// Every file of the suite folder that is not a program, for #INCLUDE.
std::vector<std::pair<std::string, std::string>> CompanionFiles() {
  std::vector<std::pair<std::string, std::string>> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(SuiteFolder(), ec))
    if (entry.is_regular_file() && entry.path().extension() != ".bas")
      files.emplace_back(entry.path().filename().string(), ReadFile(entry.path()));
  return files;
}

std::string NameOf(const ::testing::TestParamInfo<SuiteRun>& info) {
  std::string name;
  std::string stem = fs::path(info.param.file).stem().string();
  for (char c : stem) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + "_PIC" + info.param.chip;
}

class SuiteProgram : public ::testing::TestWithParam<SuiteRun> {};

TEST_P(SuiteProgram, Runs) {
  const SuiteRun& run = GetParam();
  ASSERT_NE(run.chip, "NONE") << run.file << " has no '@chips line";
  std::string problem;
  std::string source = bench::SuiteSourceForChip(ReadFile(fs::path(SuiteFolder()) / run.file), run.chip, problem);
  ASSERT_TRUE(problem.empty()) << run.file << ": " << problem;
  bench::SimulationCase c = bench::ParseCase(source);
  ASSERT_FALSE(c.expectations.empty() && c.problems.empty()) << run.file << " expects nothing on " << run.chip;
  c.files = CompanionFiles();
  c.noAssemblerWarnings = true;
  for (const std::string& failure : bench::CheckCase(c))
    ADD_FAILURE() << run.file << " on PIC" << run.chip << ": " << failure;
}

INSTANTIATE_TEST_SUITE_P(Suite, SuiteProgram, ::testing::ValuesIn(FindSuiteRuns()), NameOf);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SuiteProgram);

}  // namespace
