// The register names of the other 14-bit chips, read from the installed gputils
// headers, and the question the passes ask of them.
#include <gtest/gtest.h>

#include <string>

#include "compiler/chip/otherchips.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

CompilerState StateFor(const bench::TempDir& empty, const std::string& chip) {
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = chip;
  BuildMemoryMap(s);
  return s;
}

TEST(OtherChipRegisters, TheUnionHoldsTheRegistersOfThe14BitChipsOnly) {
  const std::set<std::string>& names = MidRangeRegisterNames({"/usr/share/gputils/header"});
  // Classic and enhanced mid-range registers (12F675, 16F877A, 16F1827).
  for (const char* name : {"GPIO", "TRISIO", "PORTD", "TRISE", "ADCON0", "ANSEL", "LATA", "STATUS"})
    EXPECT_TRUE(names.count(name)) << name;
  // PIC18 registers, the bits of the include files and the names before the register
  // section (W, F) are none.
  for (const char* name : {"TBLPTRL", "PCLATU", "TOSU", "ADON", "GO", "DONE", "RP0", "C", "W", "F"})
    EXPECT_FALSE(names.count(name)) << name;
}

TEST(OtherChipRegisters, ANameIsOneWhenTheChipLacksItAndAnother14BitChipHasIt) {
  bench::TempDir empty;
  const CompilerState pic628 = StateFor(empty, "16F628A");
  const CompilerState pic675 = StateFor(empty, "12F675");
  struct Row {
    const CompilerState& chip;
    const char* name;
    bool lacked;
  } rows[] = {
      {pic628, "GPIO", true},    {pic628, "gpio", true},   {pic628, "PORTD", true},
      {pic628, "TRISIO", true},  {pic628, "ADCON0", true}, {pic628, "PORTB", false},
      {pic628, "CMCON", false},  {pic628, "COUNT", false}, {pic628, "TBLPTRL", false},
      {pic675, "GPIO", false},   {pic675, "ADCON0", false}, {pic675, "PORTB", true},
      {pic675, "TRISB", true},
  };
  for (const Row& row : rows)
    EXPECT_EQ(IsRegisterOfOtherChip(row.chip, row.name), row.lacked) << row.chip.ChipName << " " << row.name;
}

TEST(OtherChipRegisters, NoRegisterTableNoQuestion) {
  CompilerState s;  // no chip read: nothing is known to be missing
  EXPECT_FALSE(IsRegisterOfOtherChip(s, "GPIO"));
}

// The compiler keeps the names in the cache folder; a cache file of other folders or
// other times (here: damaged) is read anew from the headers, and either way the
// program is refused alike.
TEST(OtherChipRegisters, TheCacheFileIsWrittenAndAStaleOneIsReplaced) {
  bench::TempDir dir;
  dir.Write("prog.bas", "#chip 16F628A, 4\nDIR GPIO.2 OUT\nX = ADCON0\n");
  const std::string command = "XDG_CACHE_HOME=" + bench::ShellQuote(dir.File("cache")) + " " +
                              bench::ShellQuote(KESTREL_BINARY) + " /NC prog.bas";
  const std::string cacheFile = "cache/kestrel/midrange-registers.txt";
  for (const char* cacheBefore : {"", "kestrel midrange registers 1|/elsewhere 1\nADCON0\n"}) {
    if (*cacheBefore != '\0') dir.Write(cacheFile, cacheBefore);
    const bench::CommandResult run = bench::RunCommand(command, dir.path());
    EXPECT_EQ(run.status, 1) << run.output;
    const std::string log = dir.Read("ERRORS.TXT");
    EXPECT_NE(log.find("prog.bas:2: The 16F628A has no register GPIO (DIR GPIO.2 OUT)"), std::string::npos) << log;
    EXPECT_NE(log.find("prog.bas:3: The 16F628A has no register ADCON0 (X = ADCON0)"), std::string::npos) << log;
    ASSERT_TRUE(dir.Exists(cacheFile));
    const std::string cache = dir.Read(cacheFile);
    EXPECT_EQ(cache.find("/elsewhere"), std::string::npos);
    EXPECT_NE(cache.find("\nGPIO\n"), std::string::npos);
    EXPECT_NE(cache.find("\nTRISIO\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace kestrel
