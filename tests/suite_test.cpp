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

namespace {

namespace fs = std::filesystem;

std::string SuiteFolder() { return std::string(KESTREL_SOURCE_DIR) + "/tests/suite"; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(Upper(w));
  return words;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return Upper(text.substr(0, start.size())) == Upper(start);
}

std::string TrimLeft(const std::string& text) {
  size_t a = text.find_first_not_of(" \t");
  return a == std::string::npos ? "" : text.substr(a);
}

// The chips named by the program's '@chips line.
std::vector<std::string> ChipsOf(const std::string& source) {
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    std::string t = TrimLeft(line);
    if (StartsWith(t, "'@chips ")) return Words(t.substr(8));
  }
  return {};
}

// The program as it is compiled for one chip: its #CHIP model replaced, its '@on lines
// for this chip turned into plain case lines and those for other chips dropped.
std::string SourceForChip(const std::string& source, const std::string& chip, std::string& problem) {
  std::istringstream in(source);
  std::ostringstream out;
  std::string line;
  bool chipLineSeen = false;
  while (std::getline(in, line)) {
    std::string t = TrimLeft(line);
    if (StartsWith(t, "'@chips ")) continue;
    if (StartsWith(t, "'@on ")) {
      size_t colon = t.find(':');
      if (colon == std::string::npos) {
        problem = "an '@on line without a colon: " + t;
        continue;
      }
      std::vector<std::string> chips = Words(t.substr(5, colon - 5));
      if (std::find(chips.begin(), chips.end(), chip) != chips.end())
        out << "'@" << TrimLeft(t.substr(colon + 1)) << "\n";
      continue;
    }
    if (!chipLineSeen && StartsWith(t, "#chip ")) {
      size_t comma = t.find(',');
      out << "#CHIP " << chip << (comma == std::string::npos ? "" : t.substr(comma)) << "\n";
      chipLineSeen = true;
      continue;
    }
    out << line << "\n";
  }
  if (!chipLineSeen) problem = "the program has no #CHIP line";
  return out.str();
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
    std::vector<std::string> chips = ChipsOf(ReadFile(fs::path(SuiteFolder()) / file));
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
  std::string source = SourceForChip(ReadFile(fs::path(SuiteFolder()) / run.file), run.chip, problem);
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
