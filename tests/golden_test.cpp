// The golden corpus: every program the project holds is compiled, and the files the
// compiler writes (the .asm file and ERRORS.TXT) must equal, byte for byte, those kept
// under tests/golden/. The programs:
//   tests/suite/*.bas      once per chip of its '@chips line, as the suite test compiles
//                          it (prog.bas, #CHIP replaced, the suite's other files beside it)
//   tests/cases/**/*.bas   as the case framework compiles it (prog.bas, its '@switches)
//   examples/*.bas         under its own name, the example folder's other files beside it
//   fuzz/corpus/compiler/* and fuzz/regressions/compiler-*
//                          as the fuzz target compiles them (prog.bas), binary junk too
//   the benchmark's generated programs of 500, 2000, 4000 and 40000 lines
// The corpus is compiled with /O0: it keeps the output of the code generators as they
// write it. The examples and the suite programs are also compiled optimised, kept under
// tests/golden/optimised/<source path>/.
// Each program's files are kept in tests/golden/<source path>/ (a suite program's in
// tests/golden/tests/suite/<file>/<chip>/, a generated one's in
// tests/golden/bench/program_generator/<lines>/). A program that compiles without
// errors has no ERRORS.TXT there. Two things of the machine are written as words in the
// kept files: the folder the program was compiled in as <program folder>, and the
// folder of the kestrel program as <kestrel folder> (messages about included files
// that cannot be read name them).
//
// The programs are compiled in kShards shards, each one CTest test. With
// KESTREL_UPDATE_GOLDEN=1 in the environment the shards write the golden files instead
// of comparing them: scripts/update-golden.sh regenerates the whole corpus. A second
// set of shards assembles the kept .asm files with gpasm, which must agree with the
// compiler's output check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bench/program_generator.h"
#include "tests/support/bench.h"
#include "tests/support/cases.h"
#include "tests/support/suiteprograms.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShards = 12;
const int kGeneratedSizes[] = {500, 2000, 4000, 40000};  // the benchmark's sizes

const fs::path& SourceRoot() {
  static const fs::path root(KESTREL_SOURCE_DIR);
  return root;
}

fs::path GoldenRoot() { return SourceRoot() / "tests" / "golden"; }

bool Updating() {
  const char* value = std::getenv("KESTREL_UPDATE_GOLDEN");
  return value && std::string(value) == "1";
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// One compilation of the corpus.
struct GoldenProgram {
  std::string golden;    // folder under tests/golden/
  std::string name;      // file name it is compiled under
  std::string source;
  std::string switches;  // beyond /NC
  std::vector<std::pair<std::string, std::string>> companions;  // files written beside it
  bool optimised = false;  // compiled without /O0
};

using bench::FilesIn;

std::string Relative(const fs::path& path) { return fs::relative(path, SourceRoot()).generic_string(); }

// The files of a folder that are not BASIC programs, for #INCLUDE.
std::vector<std::pair<std::string, std::string>> CompanionsIn(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const fs::path& file : FilesIn(folder, false))
    if (file.extension() != ".bas") files.emplace_back(file.filename().string(), ReadBytes(file));
  return files;
}

void AddSuitePrograms(std::vector<GoldenProgram>& programs) {
  const fs::path folder = SourceRoot() / "tests" / "suite";
  const auto companions = CompanionsIn(folder);
  for (const fs::path& file : FilesIn(folder, false)) {
    if (file.extension() != ".bas") continue;
    const std::string text = ReadBytes(file);
    for (const std::string& chip : bench::SuiteChipsOf(text)) {
      std::string problem;
      std::string source = bench::SuiteSourceForChip(text, chip, problem);
      programs.push_back({Relative(file) + "/" + chip, "prog.bas", source, bench::ParseCase(source).switches,
                          companions});
    }
  }
}

void AddCasePrograms(std::vector<GoldenProgram>& programs) {
  for (const fs::path& file : FilesIn(SourceRoot() / "tests" / "cases", true)) {
    if (file.extension() != ".bas") continue;
    const std::string source = ReadBytes(file);
    programs.push_back({Relative(file), "prog.bas", source, bench::ParseCase(source).switches, {}});
  }
}

void AddExamples(std::vector<GoldenProgram>& programs) {
  const fs::path folder = SourceRoot() / "examples";
  const auto companions = CompanionsIn(folder);
  for (const fs::path& file : FilesIn(folder, false))
    if (file.extension() == ".bas")
      programs.push_back({Relative(file), file.filename().string(), ReadBytes(file), "", companions});
}

// The examples and each suite program once more, optimised, under
// tests/golden/optimised/: a suite program on the 16F877A, or on its first chip when it
// does not run there.
void AddOptimisedPrograms(std::vector<GoldenProgram>& programs) {
  std::vector<GoldenProgram> chosen;
  AddExamples(chosen);
  std::vector<GoldenProgram> suite;
  AddSuitePrograms(suite);
  std::map<std::string, GoldenProgram> byFile;
  for (const GoldenProgram& program : suite) {
    const size_t slash = program.golden.rfind('/');
    const std::string file = program.golden.substr(0, slash);
    if (!byFile.count(file) || program.golden.substr(slash + 1) == "16F877A") byFile[file] = program;
  }
  for (auto& [file, program] : byFile) chosen.push_back(std::move(program));
  for (GoldenProgram& program : chosen) {
    program.golden = "optimised/" + program.golden;
    program.optimised = true;
    programs.push_back(std::move(program));
  }
}

void AddFuzzInputs(std::vector<GoldenProgram>& programs) {
  for (const fs::path& file : FilesIn(SourceRoot() / "fuzz" / "corpus" / "compiler", false))
    programs.push_back({Relative(file), "prog.bas", ReadBytes(file), "", {}});
  for (const fs::path& file : FilesIn(SourceRoot() / "fuzz" / "regressions", false))
    if (file.filename().string().rfind("compiler-", 0) == 0)
      programs.push_back({Relative(file), "prog.bas", ReadBytes(file), "", {}});
}

void AddGeneratedPrograms(std::vector<GoldenProgram>& programs) {
  for (int lines : kGeneratedSizes)
    programs.push_back({"bench/program_generator/" + std::to_string(lines), "bench" + std::to_string(lines) + ".bas",
                        kestrel_bench::GenerateProgram(lines), "", {}});
}

const std::vector<GoldenProgram>& Corpus() {
  static const std::vector<GoldenProgram> programs = [] {
    std::vector<GoldenProgram> all;
    AddSuitePrograms(all);
    AddCasePrograms(all);
    AddExamples(all);
    AddFuzzInputs(all);
    AddGeneratedPrograms(all);
    AddOptimisedPrograms(all);
    return all;
  }();
  return programs;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The files the compiler wrote (file name -> bytes), machine folders replaced by words.
std::map<std::string, std::string> CompileForGolden(const GoldenProgram& program, std::string& problem) {
  bench::TempDir dir;
  std::set<std::string> inputs = {program.name};
  for (const auto& [name, bytes] : program.companions) {
    dir.Write(name, bytes);
    inputs.insert(name);
  }
  const std::string switches = (program.optimised ? "" : "/O0 ") + program.switches;
  bench::Compilation c = bench::Compile(dir, program.source, program.name, switches);
  if (c.hung) problem = "the compiler hung";
  else if (c.run.status != 0 && c.run.status != 1)
    problem = "the compiler ended with status " + std::to_string(c.run.status) + ": " + c.run.output;
  std::map<std::string, std::string> written;
  const std::string kestrelFolder = fs::path(KESTREL_BINARY).parent_path().string();
  for (const fs::path& file : FilesIn(dir.path(), true)) {
    const std::string name = fs::relative(file, dir.path()).generic_string();
    if (inputs.count(name)) continue;
    std::string bytes = ReadBytes(file);
    ReplaceAll(bytes, dir.path(), "<program folder>");
    ReplaceAll(bytes, kestrelFolder, "<kestrel folder>");
    written[name] = bytes;
  }
  return written;
}

std::map<std::string, std::string> GoldenFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const fs::path& file : FilesIn(GoldenRoot() / folder, false)) files[file.filename().string()] = ReadBytes(file);
  return files;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string Shown(std::string line) {
  std::string out;
  for (char c : line) {
    if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (static_cast<unsigned char>(c) < 32) out += "\\x" + std::to_string(static_cast<unsigned char>(c));
    else out += c;
  }
  return out;
}

// The first lines where two texts differ, for a failure message.
std::string FirstDifferences(const std::string& golden, const std::string& now) {
  const std::vector<std::string> a = SplitLines(golden), b = SplitLines(now);
  std::ostringstream out;
  int shown = 0;
  for (size_t i = 0; i < std::max(a.size(), b.size()) && shown < 6; i++) {
    const std::string* x = i < a.size() ? &a[i] : nullptr;
    const std::string* y = i < b.size() ? &b[i] : nullptr;
    if (x && y && *x == *y) continue;
    out << "  line " << i + 1 << "\n    golden: " << (x ? Shown(*x) : "(no line)") << "\n    now:    "
        << (y ? Shown(*y) : "(no line)") << "\n";
    shown++;
  }
  if (shown == 0) out << "  (the files differ only in their last line end)\n";
  return out.str();
}

// Every difference between the kept files and the written ones; empty when equal.
std::vector<std::string> Compare(const std::string& folder, const std::map<std::string, std::string>& golden,
                                 const std::map<std::string, std::string>& now) {
  std::vector<std::string> failures;
  for (const auto& [name, bytes] : now) {
    auto kept = golden.find(name);
    if (kept == golden.end()) failures.push_back(folder + ": the compiler wrote " + name + ", which has no golden file");
    else if (kept->second != bytes)
      failures.push_back(folder + "/" + name + " differs from the golden file:\n" + FirstDifferences(kept->second, bytes));
  }
  for (const auto& [name, bytes] : golden)
    if (!now.count(name)) failures.push_back(folder + ": the compiler no longer writes " + name);
  return failures;
}

void Update(const std::string& folder, const std::map<std::string, std::string>& now) {
  std::error_code ec;
  fs::remove_all(GoldenRoot() / folder, ec);
  fs::create_directories(GoldenRoot() / folder);
  for (const auto& [name, bytes] : now) WriteBytes(GoldenRoot() / folder / name, bytes);
}

class GoldenShard : public ::testing::TestWithParam<int> {};

TEST_P(GoldenShard, MatchesKeptOutput) {
  const std::vector<GoldenProgram>& corpus = Corpus();
  for (size_t i = GetParam(); i < corpus.size(); i += kShards) {
    const GoldenProgram& program = corpus[i];
    std::string problem;
    const std::map<std::string, std::string> now = CompileForGolden(program, problem);
    if (!problem.empty()) ADD_FAILURE() << program.golden << ": " << problem;
    if (Updating()) {
      Update(program.golden, now);
      continue;
    }
    for (const std::string& failure : Compare(program.golden, GoldenFiles(program.golden), now))
      ADD_FAILURE() << failure << "(scripts/update-golden.sh regenerates the golden files)";
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenShard, ::testing::Range(0, kShards));

// The compiler's last pass and gpasm agree on every kept .asm file: gpasm assembles each
// one of a program compiled without errors, and refuses each one the output check
// refused.
class GoldenAssembly : public ::testing::TestWithParam<int> {};

TEST_P(GoldenAssembly, GpasmAgreesWithTheOutputCheck) {
  const std::vector<GoldenProgram>& corpus = Corpus();
  for (size_t i = GetParam(); i < corpus.size(); i += kShards) {
    const std::map<std::string, std::string> kept = GoldenFiles(corpus[i].golden);
    auto errors = kept.find("ERRORS.TXT");
    const bool clean = errors == kept.end();
    const bool refusedByCheck = !clean && errors->second.find("The assembler file would not assemble") != std::string::npos;
    if (!clean && !refusedByCheck) continue;  // other errors: gpasm's verdict says nothing
    for (const auto& [name, bytes] : kept) {
      if (fs::path(name).extension() != ".asm") continue;
      bench::TempDir dir;
      dir.Write("check.asm", bytes);
      const bench::Assembly assembly = bench::Assemble(dir.File("check.asm"));
      if (clean) EXPECT_TRUE(assembly.ok) << corpus[i].golden << ": compiled without errors, gpasm refuses\n" << assembly.output;
      else EXPECT_FALSE(assembly.ok) << corpus[i].golden << ": the output check refused it, gpasm assembles it";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenAssembly, ::testing::Range(0, kShards));

// A golden folder whose program is gone would never be compared again.
TEST(GoldenCorpus, EveryGoldenFolderBelongsToAProgram) {
  std::set<std::string> folders;
  for (const GoldenProgram& program : Corpus()) folders.insert(program.golden);
  for (const fs::path& file : FilesIn(GoldenRoot(), true)) {
    const std::string folder = fs::relative(file.parent_path(), GoldenRoot()).generic_string();
    if (file.filename() == ".gitattributes" && folder == ".") continue;
    EXPECT_TRUE(folders.count(folder)) << "tests/golden/" << folder << " belongs to no program of the corpus";
  }
}

TEST(GoldenCorpus, EveryProgramIsCompiledOnce) {
  std::set<std::string> folders;
  for (const GoldenProgram& program : Corpus())
    EXPECT_TRUE(folders.insert(program.golden).second) << program.golden << " twice";
  for (const char* expected : {"tests/suite/bits.bas/16F84", "examples/twinkle.bas", "bench/program_generator/500"})
    EXPECT_TRUE(folders.count(expected)) << expected << " is not in the corpus";
}

}  // namespace
