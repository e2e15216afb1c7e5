// The chip include file reader: where the file is found, what each of its readings
// takes from it, the memory map and the free-address list, on small fixture headers and
// on the real gputils headers of the chips we test on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/chip/memorymap.h"
#include "compiler/driver/files.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

std::vector<int> FreeList(const CompilerState& s) {
  std::vector<int> list;
  for (int i = 1; i <= s.FreeRamCount; i++) list.push_back(s.VariableAddresses[i]);
  return list;
}

std::vector<int> Span(int first, int last) {
  std::vector<int> out;
  for (int a = first; a <= last; a++) out.push_back(a);
  return out;
}

std::vector<int> Join(std::vector<std::vector<int>> parts) {
  std::vector<int> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::string> ConfigNames(const CompilerState& s) { return ConfigOptionNames(s.Chip); }

std::vector<std::pair<std::string, std::string>> Registers(const CompilerState& s) {
  std::vector<std::pair<std::string, std::string>> out;
  for (int i = 1; i <= s.ChipRegisterCount; i++) out.push_back({s.ChipRegisters(i, 1), s.ChipRegisters(i, 2)});
  return out;
}

// The header of the worked example's chip: registers at 00..06, 08..0B, 80..86, 88..8B.
std::string ExampleHeader(const std::string& badRamLines) {
  std::string h =
      ";  Header of an imaginary chip\n"
      "W EQU H'0000'\n"
      ";----- Register Files -----\n";
  for (int bank : {0x00, 0x80})
    for (int a = bank; a <= bank + 0x0B; a++) {
      if (a == bank + 7) continue;
      char line[64];
      std::snprintf(line, sizeof line, "REG%02X            EQU  H'%04X'\n", a, a);
      h += line;
    }
  h += ";----- STATUS Bits -----\nC EQU H'0000'\nZ EQU H'0002'\n";
  h += "       __MAXRAM  H'FF'\n" + badRamLines;
  h += ";       Configuration Bits\n_CP_OFF EQU H'3FFF'\n_WDT_OFF EQU H'3FFB'\n";
  return h;
}

// A compiler folder with MPASM/<file> holding the header text.
struct ChipFolder {
  bench::TempDir dir;
  explicit ChipFolder(const std::string& file, const std::string& header) {
    dir.Write("MPASM/" + file, header);
  }
  void Setup(CompilerState& s, const std::string& chip) const {
    s.CompilerDir = dir.path();
    s.DataDir = dir.path();
    s.ChipName = chip;
  }
};

TEST(BuildMemoryMap, WorkedExampleWithAndWithoutRamLimit) {
  // The file name is matched without regard to case: "P16X.inc" finds "p16x.INC".
  ChipFolder folder("p16x.INC", ExampleHeader("       __BADRAM H'07', H'50'-H'7F', H'87', H'D0'-H'EF'\n"));
  CompilerState s;
  folder.Setup(s, "16X");
  BuildMemoryMap(s);
  EXPECT_EQ(s.ErrorCount, 0);
  EXPECT_EQ(s.MaxRAM, 255);
  EXPECT_EQ(s.SFRTop, 11);
  EXPECT_EQ(FreeList(s), Join({Span(12, 79), Span(140, 207)}));
  EXPECT_EQ(s.FreeRamCount, 136);
  EXPECT_EQ(s.MemoryMap.StoredSize(), 256);
  for (int a : {0x80, 0x8B, 0xF0, 0xFF, 0x87}) EXPECT_EQ(s.MemoryMap[a], 1) << a;
  EXPECT_EQ(Registers(s).front(), (std::pair<std::string, std::string>{"REG00", "0000"}));
  EXPECT_EQ(Registers(s).back(), (std::pair<std::string, std::string>{"REG8B", "008B"}));
  EXPECT_EQ(s.ChipRegisterCount, 22);  // W comes before the register heading, C and Z after a bit heading
  EXPECT_EQ(ConfigNames(s), (std::vector<std::string>{"CP_OFF", "WDT_OFF"}));

  CompilerState limited;
  folder.Setup(limited, "16X");
  limited.RAMLimit = 20;
  BuildMemoryMap(limited);
  EXPECT_EQ(FreeList(limited), Span(12, 31));
  EXPECT_EQ(limited.FreeRamCount, 20);

  CompilerState generous;
  folder.Setup(generous, "16X");
  generous.RAMLimit = 500;
  BuildMemoryMap(generous);
  EXPECT_EQ(generous.FreeRamCount, 136);
}

TEST(BuildMemoryMap, BadRamLinesInAllTheirForms) {
  // Several lines, blanks around the dash, items without blanks after the comma.
  ChipFolder folder("P16X.inc", ExampleHeader("__BADRAM H'07'\n  __BADRAM H'50' - H'7F',H'87'\n"
                                              "__BADRAM H'D0'-H'EF'\n"));
  CompilerState s;
  folder.Setup(s, "16X");
  BuildMemoryMap(s);
  EXPECT_EQ(FreeList(s), Join({Span(12, 79), Span(140, 207)}));
}

TEST(ReadChipModel, LineFormsOfTheFourReadings) {
  const std::vector<std::string> header = {
      "PORTX EQU H'0005'",  // before the first register heading: ignored
      ";----- Register Files -----",
      "STATUS EQU H'0003' ; status",
      "TMR0\tEQU\tH'0001'",
      "FSR equ H'0004'",  // lower-case equ is a register line
      " INDENTED EQU H'0020'",  // no name: address marked, no row
      "NOQUOTE EQU 0x30",       // no H'..': not read
      "FAR EQU H'7000'",        // beyond __MAXRAM: no entry outside the map
      ";----- STATUS Bits -----",
      "Z EQU H'0002'",
      "; Register Files again",
      "; Bits named without dashes do not start a bit section",
      "PORTB EQU H'0006'",
      ";----- PORTB Bits -----",
      "RB0 EQU H'0000'",
      "\t__MAXRAM H'1FF'",  // indented with a tab: not recognised
      ";       Configuration Bits",
      "_CP_OFF   EQU H'3FFF'",  // several blanks before EQU
      "_WDT\tEQU\tH'3FFB'",     // tabs around EQU: not a configuration line
      "_lvp_off equ H'3F7F'",   // lower-case equ: not a configuration line
      "FOSC_HS EQU H'3FFE'",
      "; some other Bits end the configuration section",
      "_PWRTE_ON EQU H'3FF7'",
      "__BADRAM H'09000', H'0002'",  // an address above __MAXRAM is ignored
      "  7F",  // the last line gives MaxRAM when there is no recognised __MAXRAM line
  };
  CompilerState s;
  s.ChipName = "12X";  // not a 16-series chip: no shared-RAM marking
  ReadChipModel(s, header, {});
  EXPECT_EQ(ConfigNames(s), (std::vector<std::string>{"CP_OFF", "FOSC_HS"}));
  EXPECT_EQ(Registers(s), (std::vector<std::pair<std::string, std::string>>{
                              {"STATUS", "0003"}, {"TMR0", "0001"}, {"FSR", "0004"}, {"FAR", "7000"},
                              {"PORTB", "0006"}}));
  EXPECT_EQ(s.MaxRAM, 0x7F);
  EXPECT_EQ(s.MemoryMap.StoredSize(), 0x80);
  EXPECT_EQ(s.MemoryMap[0x20], 1);
  EXPECT_EQ(s.MemoryMap[0x30], 0);
  EXPECT_EQ(s.MemoryMap[2], 1);
  // Addresses 1..4 are used (2 by __BADRAM); 5 is free since PORTX was not read.
  EXPECT_EQ(s.SFRTop, 4);
  EXPECT_EQ(FreeList(s), Join({{5}, Span(7, 0x1F), Span(0x21, 0x7F)}));
}

TEST(ReadChipModel, EveryBankStartsWithBankZerosRegisterBlock) {
  CompilerState s;
  s.ChipName = "16Y";
  ReadChipModel(s,
                {";----- Register Files", "A EQU H'0001'", "B EQU H'0002'", "C EQU H'0003'", "__MAXRAM H'1FF'",
                 "__BADRAM H'0180'-H'01EF'"},
                {});
  EXPECT_EQ(s.SFRTop, 3);
  // Banks 1 and 2 lose their first four bytes; their top 16 bytes are bank 0's shared RAM.
  EXPECT_EQ(FreeList(s), Join({Span(4, 0x7F), Span(0x84, 0xEF), Span(0x104, 0x16F)}));
}

TEST(ReadChipModel, HeaderWithoutRamLimitLine) {
  CompilerState s;
  s.ChipName = "16Z";
  ReadChipModel(s, {";----- Register Files", "A EQU H'0001'", "; end of file"}, {});
  EXPECT_EQ(s.MaxRAM, 0);
  EXPECT_EQ(s.MemoryMap.StoredSize(), 1);
  EXPECT_EQ(s.FreeRamCount, 0);

  CompilerState huge;
  huge.ChipName = "16Z";
  ReadChipModel(huge, {"__MAXRAM H'FFFFFFFFFF'"}, {});
  EXPECT_EQ(huge.MaxRAM, 0);
  EXPECT_EQ(huge.FreeRamCount, 0);
  EXPECT_EQ(huge.ErrorCount, 1);
}

TEST(ReadChipModel, LinkerScriptNamesTheMirroredBytes) {
  // A PIC16F84-like part: bank 1's general-purpose RAM is bank 0's, seen again.
  const std::vector<std::string> header = {";----- Register Files", "A EQU H'0001'", "B EQU H'000B'",
                                           "__MAXRAM H'CF'", "__BADRAM H'0002'-H'000A', H'0050'-H'007F'"};
  const std::vector<std::string> script = {
      "// a comment naming SHAREBANK PROTECTED",
      "DATABANK   NAME=sfr1       START=0x80              END=0x8B           PROTECTED",
      "SHAREBANK  NAME=gprnobank  START=0xC             END=0x4F",
      "sharebank\tname=gprnobank  start=0x8C            end=0xCF           protected",
      "SHAREBANK  NAME=far START=0x300 END=0x30F PROTECTED",  // beyond the map
  };
  CompilerState without;
  without.ChipName = "16W";
  ReadChipModel(without, header, {});
  EXPECT_EQ(without.FreeRamCount, 136);

  CompilerState with;
  with.ChipName = "16W";
  ReadChipModel(with, header, script);
  EXPECT_EQ(FreeList(with), Span(12, 79));
  EXPECT_EQ(with.MemoryMap.StoredSize(), 0xD0);
}

TEST(BuildMemoryMap, FindsTheLinkerScriptBesideTheHeader) {
  bench::TempDir dir;
  dir.Write("MPASM/P16W.INC", ";----- Register Files\nA EQU H'0001'\nB EQU H'000B'\n__MAXRAM H'CF'\n"
                              "__BADRAM H'0002'-H'000A', H'0050'-H'007F'\n");
  dir.Write("MPASM/LKR/16w_g.lkr", "SHAREBANK  NAME=gprnobank  START=0x8C END=0xCF PROTECTED\n");
  EXPECT_EQ(FindLinkerScript(dir.File("MPASM/P16W.INC"), "16W"), ResolvePath(dir.File("MPASM/LKR/16w_g.lkr")));
  CompilerState s;
  s.CompilerDir = dir.path();
  s.ChipName = "16W";
  BuildMemoryMap(s);
  EXPECT_EQ(FreeList(s), Span(12, 79));
}

TEST(BuildMemoryMap, MissingHeaderIsASeriousError) {
  bench::TempDir dir;
  CompilerState s;
  std::ostringstream out;
  s.console = Console(out, false);
  s.CompilerDir = dir.path();
  s.DataDir = dir.path();
  s.ChipName = "16NOSUCHCHIP";
  s.Verbose = 1;
  BuildMemoryMap(s);
  EXPECT_EQ(s.ErrorCount, 1);
  // Neither the empty folders nor gputils' headers hold the file; gputils' chips are named.
  EXPECT_EQ(s.ErrorMessages[1].rfind("Unknown chip 16NOSUCHCHIP: no include file P16NOSUCHCHIP.inc was found", 0), 0u)
      << s.ErrorMessages[1];
  EXPECT_EQ(s.SeriousError, 1);
  EXPECT_EQ(s.FreeRamCount, 0);
  EXPECT_EQ(s.ChipRegisterCount, 0);
  EXPECT_EQ(s.MaxRAM, 0);

  // Verbose output names every place tried, the first one in the compiler folder.
  const std::vector<std::string> places = ChipHeaderPlaces(s);
  ASSERT_GE(places.size(), 3u);
  EXPECT_EQ(places.front(), JoinPath(JoinPath(dir.path(), "MPASM"), "P16NOSUCHCHIP.inc"));
  EXPECT_EQ(places[places.size() - 2], "/usr/share/gputils/header/P16NOSUCHCHIP.inc");
  std::string expected = "          Finding and reading chip header file ...\n               " + places[0];
  for (size_t i = 1; i < places.size(); i++) expected += " - not found\n               " + places[i] + "\n";
  expected += " - not found, program cannot be compiled\n";
  EXPECT_EQ(out.str(), expected);

  // Without /V only the verdict is printed.
  CompilerState quiet;
  std::ostringstream quietOut;
  quiet.console = Console(quietOut, false);
  quiet.CompilerDir = dir.path();
  quiet.ChipName = "16NOSUCHCHIP";
  BuildMemoryMap(quiet);
  EXPECT_EQ(quietOut.str(), " - not found, program cannot be compiled\n");
}

TEST(BuildMemoryMap, FoundHeaderEndsThePathLine) {
  ChipFolder folder("P16X.inc", ExampleHeader(""));
  CompilerState s;
  std::ostringstream out;
  s.console = Console(out, false);
  folder.Setup(s, "16X");
  s.Verbose = 1;
  BuildMemoryMap(s);
  EXPECT_EQ(out.str(), "          Finding and reading chip header file ...\n               " +
                           JoinPath(JoinPath(folder.dir.path(), "MPASM"), "P16X.inc") + "\n");
  CompilerState quiet;
  std::ostringstream quietOut;
  quiet.console = Console(quietOut, false);
  folder.Setup(quiet, "16X");
  BuildMemoryMap(quiet);
  EXPECT_EQ(quietOut.str(), "");
}

// ---- the real gputils headers ----------------------------------------------------------

struct RealChip {
  const char* name;
  std::vector<int> generalPurposeRam;  // from the data sheet, each physical byte once
  int late = 0;                        // the last of them: RAM used after all other
};

TEST(BuildMemoryMap, RealHeadersGiveTheDataSheetsGeneralPurposeRam) {
  const std::vector<RealChip> chips = {
      {"16F84", Span(0x0C, 0x4F)},
      {"16F84A", Span(0x0C, 0x4F)},
      {"16F628A", Join({Span(0x20, 0x7F), Span(0xA0, 0xEF), Span(0x120, 0x14F)})},
      {"12F675", Span(0x20, 0x5F)},
      // Banks 2 and 3 start their RAM after a 16-byte register block: H'110'-H'11F'
      // and H'190'-H'19F', which the rule that every bank's register block is as long
      // as bank 0's leaves out, are listed last.
      {"16F877A", Join({Span(0x20, 0x7F), Span(0xA0, 0xEF), Span(0x120, 0x16F), Span(0x1A0, 0x1EF),
                        Span(0x110, 0x11F), Span(0x190, 0x19F)}), 32},
      {"16F88", Join({Span(0x20, 0x7F), Span(0xA0, 0xEF), Span(0x120, 0x16F), Span(0x1A0, 0x1EF),
                      Span(0x110, 0x11F), Span(0x190, 0x19F)}), 32},
      // No shared RAM: bank 1's top 16 bytes are its own, listed last.
      {"16F73", Join({Span(0x20, 0x7F), Span(0xA0, 0xEF), Span(0xF0, 0xFF)}), 16},
  };
  bench::TempDir empty;
  for (const RealChip& chip : chips) {
    SCOPED_TRACE(chip.name);
    CompilerState s;
    s.CompilerDir = empty.path();
    s.ChipName = chip.name;
    BuildMemoryMap(s);
    ASSERT_EQ(s.ErrorCount, 0) << s.ErrorMessages[1];
    EXPECT_EQ(FreeList(s), chip.generalPurposeRam);
    EXPECT_EQ(s.LateRamCount, chip.late);
    // No listed address is a register of the chip.
    std::set<int> registers;
    for (int i = 1; i <= s.ChipRegisterCount; i++)
      registers.insert(static_cast<int>(std::stol(s.ChipRegisters(i, 2), nullptr, 16)));
    for (int a : FreeList(s)) EXPECT_EQ(registers.count(a), 0u) << a;
    // The chip's configuration bits are known.
    bool watchdog = false;
    for (const std::string& name : ConfigNames(s)) watchdog = watchdog || name.find("WDT_") != std::string::npos;
    EXPECT_TRUE(watchdog);
  }
}

TEST(BuildMemoryMap, RealHeaderRegisterTable) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = "16F84";
  BuildMemoryMap(s);
  auto regs = Registers(s);
  ASSERT_FALSE(regs.empty());
  EXPECT_EQ(regs.front(), (std::pair<std::string, std::string>{"INDF", "0000"}));
  EXPECT_NE(std::find(regs.begin(), regs.end(), std::pair<std::string, std::string>{"TRISB", "0086"}), regs.end());
  EXPECT_EQ(s.ChipRegisterCount, 16);  // 11 in bank 0, 5 in bank 1; W, F and the bits are not registers
  EXPECT_EQ(s.MaxRAM, 0xCF);
}

}  // namespace
}  // namespace kestrel

namespace kestrel {
namespace {

// The compiler run by the user: /V names the places searched, in order.
TEST(BuildMemoryMap, VerboseCompileNamesThePlacesSearched) {
  bench::TempDir dir;
  bench::Compilation c = bench::Compile(dir, "#CHIP 16F628A, 4\nDIM X AS WORD\n", "prog.bas", "/V");
  const std::string& out = c.run.output;
  size_t heading = out.find("     Building memory map of PIC ...");
  size_t step = out.find("          Finding and reading chip header file ...");
  size_t mpasm = out.find("/MPASM/P16F628A.inc - not found");
  size_t gputils = out.find("               /usr/share/gputils/header/P16F628A.inc\n");
  ASSERT_NE(heading, std::string::npos) << out;
  ASSERT_NE(step, std::string::npos) << out;
  ASSERT_NE(mpasm, std::string::npos) << out;
  ASSERT_NE(gputils, std::string::npos) << out;
  EXPECT_LT(heading, step);
  EXPECT_LT(step, mpasm);
  EXPECT_LT(mpasm, gputils);
  EXPECT_EQ(out.find("/usr/local/share/gputils"), std::string::npos);  // found before it
  EXPECT_GE(bench::VariableAddress(c.asmText, "X"), 0x20);
}

// Chips of the cores the compiler writes no code for are told apart by their include
// files: the baseline chips (12-bit core) define no PCLATH, the PIC18 PCLATU. The
// classic mid-range chips and the enhanced 14-bit core (BSR) are read.
TEST(BuildMemoryMap, AChipOfAnotherCoreIsASeriousError) {
  const std::string kTarget = ", and the compiler writes code for the ";
  const std::string kMidRange = "14-bit core of the mid-range PIC12 and PIC16 chips";
  const std::pair<const char*, std::string> cases[] = {
      {"10F200", "it has the 12-bit baseline core (no PCLATH)" + kTarget + kMidRange},
      {"12F508", "it has the 12-bit baseline core (no PCLATH)" + kTarget + kMidRange},
      {"16F57", "it has the 12-bit baseline core (no PCLATH)" + kTarget + kMidRange},
      {"18F452", "it has the 16-bit core of the PIC18 family" + kTarget + kMidRange},
      {"16F84", ""},
      {"12F675", ""},
      {"16F88", ""},
      {"10F320", ""},
      {"16F1827", ""},
      {"12F1822", ""},
  };
  bench::TempDir empty;
  for (const auto& [chip, reason] : cases) {
    CompilerState s;
    s.CompilerDir = empty.path();
    s.ChipName = chip;
    BuildMemoryMap(s);
    if (reason.empty()) {
      EXPECT_EQ(s.ErrorCount, 0) << chip << ": " << s.ErrorMessages[1];
      continue;
    }
    ASSERT_EQ(s.ErrorCount, 1) << chip;
    EXPECT_EQ(s.ErrorMessages[1], "The " + std::string(chip) + " is not supported: " + reason);
    EXPECT_EQ(s.SeriousError, 1);
  }
}

TEST(BuildMemoryMap, ABaselineChipIsNotReportedAsCompiledSuccessfully) {
  bench::TempDir dir;
  bench::Compilation c = bench::Compile(dir, "#chip 10F200, 4\nX = 1\n");
  EXPECT_NE(c.errorLog.find("The 10F200 is not supported"), std::string::npos) << c.run.output;
  EXPECT_EQ(c.run.output.find("compiled successfully"), std::string::npos) << c.run.output;
  EXPECT_NE(c.run.status, 0);
}

}  // namespace
}  // namespace kestrel
