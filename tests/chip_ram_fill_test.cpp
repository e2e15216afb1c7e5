// The free RAM of one chip of each family, filled: as many byte variables as the data
// sheet gives general-purpose RAM are accepted, each in a byte of its own that reads
// back its own value in gpsim, and one more is reported as not fitting. And large
// arrays fill the RAM of banks 2 and 3, reached through FSR, INDF and IRP.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/bench.h"

namespace kestrel {
namespace {

struct Range {
  int first;
  int last;  // inclusive
};

struct RamFillChip {
  std::string name;
  std::vector<Range> ram;  // general-purpose RAM by the data sheet, mirrors counted once
};

void PrintTo(const RamFillChip& chip, std::ostream* out) { *out << chip.name; }

int Bytes(const RamFillChip& chip) {
  int bytes = 0;
  for (const Range& r : chip.ram) bytes += r.last - r.first + 1;
  return bytes;
}

bool InRam(const RamFillChip& chip, int address) {
  for (const Range& r : chip.ram)
    if (address >= r.first && address <= r.last) return true;
  return false;
}

std::string Name(int k) {
  const std::string digits = std::to_string(k);
  return "V" + std::string(3 - std::min<size_t>(digits.size(), 3), '0') + digits;
}

// A value that no other byte at the same offset of another bank is given, so that a
// write with a wrong bank selection shows.
int ValueFor(int address) { return (address + ((address >> 7) & 3) * 0x40 + 0x15) & 0xFF; }

// The order in which the variables are written: when their addresses are known, by
// their offset in the bank, then banks 0, 2, 1 and 3, so that the writes move between
// banks that differ in RP1 alone as often as between the others.
std::vector<int> WriteOrder(int count, const std::vector<int>& addresses) {
  std::vector<int> order(count);
  for (int k = 0; k < count; k++) order[k] = k;
  if (addresses.empty()) return order;
  auto key = [&addresses](int k) {
    const int a = addresses[k];
    return std::tuple(a & 0x7F, (a >> 7) & 1, (a >> 8) & 1);
  };
  std::stable_sort(order.begin(), order.end(), [&key](int x, int y) { return key(x) < key(y); });
  return order;
}

// count byte variables declared with DIM; each gets the value for its address when the
// addresses are known, else k.
std::string FillProgram(const RamFillChip& chip, int count, const std::vector<int>& addresses = {}) {
  std::string source = "#chip " + chip.name + ", 4\n";
  for (int k = 0; k < count; k++) source += "DIM " + Name(k) + " AS BYTE\n";
  for (int k : WriteOrder(count, addresses)) {
    const int value = addresses.empty() ? k & 0xFF : ValueFor(addresses[k]);
    source += Name(k) + " = " + std::to_string(value) + "\n";
  }
  return source;
}

class RamFill : public ::testing::TestWithParam<RamFillChip> {};

TEST_P(RamFill, EveryByteHoldsAVariableOfItsOwnAndOneMoreDoesNotFit) {
  const RamFillChip& chip = GetParam();
  const int count = Bytes(chip);
  bench::TempDir first;
  const bench::Compilation placed = bench::Compile(first, FillProgram(chip, count));
  ASSERT_EQ(placed.errorLog, "") << chip.name;
  std::vector<int> addresses;
  std::set<int> distinct;
  for (int k = 0; k < count; k++) {
    const int address = bench::VariableAddress(placed.asmText, Name(k));
    EXPECT_TRUE(InRam(chip, address)) << Name(k) << " at " << address << " is no general-purpose RAM";
    EXPECT_TRUE(distinct.insert(address).second) << Name(k) << " shares address " << address;
    addresses.push_back(address);
  }

  bench::TempDir second;
  bench::Run run = bench::CompileAndSimulate(second, FillProgram(chip, count, addresses));
  ASSERT_TRUE(run.Built() && run.CompiledCleanly()) << run.Diagnosis();
  ASSERT_TRUE(run.sim.reachedEnd) << run.Diagnosis();
  EXPECT_EQ(run.assembly.output.find("Warning["), std::string::npos) << run.assembly.output;
  for (int k = 0; k < count; k++) {
    EXPECT_EQ(bench::VariableAddress(run.compilation.asmText, Name(k)), addresses[k]) << Name(k);
    EXPECT_EQ(run.sim.Ram(addresses[k]), ValueFor(addresses[k])) << Name(k) << " at " << addresses[k];
  }

  bench::TempDir third;
  const bench::Compilation over = bench::Compile(third, FillProgram(chip, count + 1));
  EXPECT_NE(over.errorLog.find("Not enough RAM for all variables: 1 byte missing"), std::string::npos)
      << chip.name << ": " << over.errorLog;
}

INSTANTIATE_TEST_SUITE_P(
    ChipFamilies, RamFill,
    ::testing::Values(
        // bank 1 is a mirror of bank 0
        RamFillChip{"16F84", {{0x0C, 0x4F}}},
        RamFillChip{"12F675", {{0x20, 0x5F}}},
        // bank 2 from H'120', shared RAM at H'70'
        RamFillChip{"16F628A", {{0x20, 0x7F}, {0xA0, 0xEF}, {0x120, 0x14F}}},
        // four banks: the register blocks of banks 2 and 3 end at H'10F' and H'18F'
        RamFillChip{"16F877A", {{0x20, 0x7F}, {0xA0, 0xEF}, {0x110, 0x16F}, {0x190, 0x1EF}}},
        RamFillChip{"16F88", {{0x20, 0x7F}, {0xA0, 0xEF}, {0x110, 0x16F}, {0x190, 0x1EF}}},
        // no shared RAM: H'F0'-H'FF' are bank 1's own
        RamFillChip{"16F73", {{0x20, 0x7F}, {0xA0, 0xFF}}}),
    [](const ::testing::TestParamInfo<RamFillChip>& info) { return "PIC" + info.param.name; });

// The start of a run of RAM that holds the values; -1 when none does.
int FindBytes(const bench::Simulation& sim, const std::vector<int>& values) {
  for (const auto& [address, value] : sim.ram) {
    (void)value;
    bool all = true;
    for (size_t i = 0; i < values.size() && all; i++) all = sim.Ram(address + static_cast<int>(i)) == values[i];
    if (all) return address;
  }
  return -1;
}

std::vector<int> Pattern(int size, int start, int step) {
  std::vector<int> values;
  for (int i = 0; i < size; i++) values.push_back((start + i * step) & 0xFF);
  return values;
}

// The case of two arrays of 95 and 80 bytes on a 16F877A (too large for banks 0 and 1
// alone) with a third of 60 bytes: two of them lie in banks 2 and 3 (/O0), or the third
// in bank 1 (optimised, where IRP is still set for the others). Every element is written
// and read back through FSR/INDF, and the bytes lie in RAM at distinct places.
TEST(RamFillArrays, LargeArraysInBanksTwoAndThreeReadBackThroughIndf) {
  std::ifstream file(std::string(KESTREL_SOURCE_DIR) + "/tests/cases/chip/pic16f877a_large_arrays.bas");
  std::stringstream twoArrays;
  twoArrays << file.rdbuf();
  ASSERT_NE(twoArrays.str().find("DIM ARR1(80)"), std::string::npos);
  const std::string source = twoArrays.str() +
                             "DIM ARR2(60)\n"
                             "FOR I = 0 TO 59\n  ARR2(I) = I * 7 + 5\nNEXT\n"
                             "FOR I = 0 TO 59\n  IF ARR2(I) <> I * 7 + 5 THEN BAD = BAD + 1\nNEXT\n"
                             "LAST2 = ARR2(59)\n";
  struct Build {
    const char* switches;
    std::set<int> banks;  // of the three arrays
  };
  for (const Build& build : {Build{"/O0", {0, 0x100, 0x180}}, Build{"", {0, 0x80, 0x180}}}) {
    SCOPED_TRACE(build.switches);
    bench::TempDir dir;
    bench::Run run = bench::CompileAndSimulate(dir, source, {}, build.switches);
    ASSERT_TRUE(run.Built() && run.CompiledCleanly()) << run.Diagnosis();
    ASSERT_TRUE(run.sim.reachedEnd) << run.Diagnosis();
    EXPECT_EQ(run.Variable("BAD"), 0);
    EXPECT_EQ(run.Variable("LAST2"), (59 * 7 + 5) & 0xFF);
    const int arr0 = FindBytes(run.sim, Pattern(95, 1, 3));
    const int arr1 = FindBytes(run.sim, Pattern(80, 250, -1));
    const int arr2 = FindBytes(run.sim, Pattern(60, 5, 7));
    ASSERT_GE(arr0, 0);
    ASSERT_GE(arr1, 0);
    ASSERT_GE(arr2, 0);
    std::set<int> banks = {arr0 & 0x180, arr1 & 0x180, arr2 & 0x180};
    EXPECT_EQ(banks, build.banks) << arr0 << " " << arr1 << " " << arr2;
  }
}

}  // namespace
}  // namespace kestrel
