// Inputs the fuzz targets found faults with (fuzz/regressions/<target>-<what>), replayed
// through the code they broke, and the faults themselves as unit tests. Under the
// sanitizer build a fault still present fails the run outright.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/chip/memorymap.h"
#include "compiler/driver/state.h"
#include "compiler/expr/constant.h"
#include "compiler/expr/operands.h"
#include "compiler/frontend/defines.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The regression inputs of one target.
std::vector<fs::path> Regressions(const std::string& target) {
  std::vector<fs::path> found;
  const fs::path dir = fs::path(KESTREL_SOURCE_DIR) / "fuzz" / "regressions";
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().rfind(target + "-", 0) == 0) found.push_back(entry.path());
  return found;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

TEST(FuzzRegressions, ConstantInputsFold) {
  for (const fs::path& path : Regressions("constant")) {
    const CompileTimeValue value = FoldCompileTime(ReadBytes(path));
    EXPECT_LT(value.text.size(), 1000u) << path;
  }
}

TEST(FuzzRegressions, ChipHeaderInputsAreRead) {
  for (const fs::path& path : Regressions("chipheader")) {
    const std::string text = ReadBytes(path);
    const size_t marker = text.find("\n%%LKR\n");
    CompilerState s;
    s.ChipName = "16F84";
    ReadChipModel(s, SplitLines(text.substr(0, marker)),
                  marker == std::string::npos ? std::vector<std::string>{} : SplitLines(text.substr(marker + 7)));
    EXPECT_GE(s.MaxRAM, 0) << path;
  }
}

TEST(FuzzRegressions, CompilerInputsCompileWithoutHanging) {
  for (const fs::path& path : Regressions("compiler")) {
    bench::TempDir dir;
    bench::Compilation c = bench::Compile(dir, ReadBytes(path));
    EXPECT_FALSE(c.hung) << path;
    // Finished of its own accord: a crash shows as a status other than 0 or 1.
    EXPECT_TRUE(c.run.status == 0 || c.run.status == 1) << path << "\n" << c.run.output;
  }
}

// ---- the faults -----------------------------------------------------------------------------

TEST(FuzzRegressions, AnExponentOfManyDigitsGivesAShortAnswer) {
  // The exponent once became a count of billions of zeros (and overflowed on negation);
  // a number is now read by the lexer, which knows no exponent.
  for (const std::string& text : {"1.5E-07" + std::string(40, '4'), std::string("1E+99999999999")}) {
    const CompileTimeValue value = FoldCompileTime(text);
    EXPECT_EQ(value.kind, CompileTimeValue::Kind::NotConstant) << text;
    EXPECT_LT(value.reason.size(), 500u) << text;
  }
}

TEST(FuzzRegressions, StringMarkersSpeltByTheProgramDoNotGrowTheStringTable) {
  // A program may write "%STRINGn%" itself; reading entry n once grew the table to n
  // entries (gigabytes for a number of ten digits).
  const std::string marker = "%STRING1999999999%";
  CompilerState arrays;
  arrays.ProgramLines[++arrays.ProgramLineCount] = "PRINT " + marker;
  CreateArrays(arrays);
  EXPECT_LT(arrays.StringTable.StoredSize(), 10);

  CompilerState assignment;
  assignment.ProgramLines[++assignment.ProgramLineCount] = "DIM TEXT(8)";
  assignment.ProgramLines[++assignment.ProgramLineCount] = "TEXT() = " + marker;
  CreateArrays(assignment);
  CompileAssignments(assignment);
  EXPECT_LT(assignment.StringTable.StoredSize(), 10);

  CompilerState script;
  script.ProgramLines[++script.ProgramLineCount] = "#SCRIPT";
  script.ProgramLines[++script.ProgramLineCount] = "ERROR " + marker;
  script.ProgramLines[++script.ProgramLineCount] = "#ENDSCRIPT";
  RunScripts(script);
  EXPECT_LT(script.StringTable.StoredSize(), 10);
  EXPECT_EQ(script.ErrorCount, 1);
}

TEST(FuzzRegressions, ADefineNameOfControlCharactersEnds) {
  // The substitution hides parts of longer words behind a character \x01; a define whose
  // name holds that character found itself in the stand-in again and again.
  CompilerState s;
  s.Constants.Add(std::string("\x01"), "5");
  std::string line = "X = A\x01" "B";
  ReplaceDefinesInLine(s, line);
  EXPECT_EQ(line, "X = A\x01" "B");
}

TEST(FuzzRegressions, TheBytesOfANumberBeyondSixtyFourBitsAreZero) {
  // Converting the value of 60 hexadecimal digits to a 64-bit integer was undefined behaviour.
  const std::string huge = "0X" + std::string(60, 'F');
  EXPECT_EQ(OperandByte(huge, 0), "0");
  EXPECT_EQ(OperandByte(huge, 1), "0");
  EXPECT_EQ(OperandByte("-" + huge, 0), "0");
  EXPECT_EQ(OperandByte("300", 0), "44");  // ordinary numbers keep their bytes
  EXPECT_EQ(OperandByte("300", 1), "1");
}

}  // namespace
}  // namespace kestrel
