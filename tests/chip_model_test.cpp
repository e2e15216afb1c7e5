// The chip model read from the real gputils files, checked against the facts of each
// chip's include file and linker script (read by hand): the core, the free RAM, shared
// RAM, program memory pages, the configuration words and the names of their settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "compiler/chip/chipmodel.h"
#include "compiler/chip/memorymap.h"
#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"
#include "tests/support/bench.h"

namespace kestrel {
namespace {

// The model as BuildMemoryMap reads it; a chip of another core than the two 14-bit
// ones is reported (that one error), but read all the same.
ChipModel ModelOf(const std::string& chip) {
  bench::TempDir empty;
  CompilerState s;
  s.CompilerDir = empty.path();
  s.ChipName = chip;
  BuildMemoryMap(s);
  if (s.Chip.core == ChipCore::MidRange || s.Chip.core == ChipCore::Enhanced) {
    EXPECT_EQ(s.ErrorCount, 0) << chip << ": " << s.ErrorMessages[1];
  } else {
    EXPECT_EQ(s.ErrorCount, 1) << chip;
    EXPECT_EQ(s.ErrorMessages[1].rfind("The " + chip + " is not supported: it has ", 0), 0u) << s.ErrorMessages[1];
  }
  return s.Chip;
}

struct Word {
  std::string name;
  int address;
  bool operator==(const Word&) const = default;
};

void PrintTo(const Word& w, std::ostream* out) { *out << w.name << "@" << std::hex << w.address; }

std::vector<Word> Words(const ChipModel& chip) {
  std::vector<Word> words;
  for (const ConfigWord& w : chip.configWords) words.push_back({w.name, w.address});
  return words;
}

std::string Print(const std::vector<AddressRange>& ranges) {
  std::string text;
  char buffer[32];
  for (const AddressRange& r : ranges) {
    std::snprintf(buffer, sizeof buffer, "%X-%X ", r.first, r.last);
    text += buffer;
  }
  return text;
}

struct ChipFacts {
  const char* chip;
  ChipCore core;
  int maxRam;
  std::vector<AddressRange> freeRam;
  std::vector<AddressRange> sharedRam;
  std::vector<AddressRange> pages;
  int programWords;
  std::vector<Word> configWords;
  const char* watchdogOff;
  const char* lvpOff;          // "" when the chip has no low-voltage programming
  const char* mclrOption;      // an option of the MCLR setting, "" when there is none
  const char* oscillatorAt4;   // the default oscillator for a 4 MHz clock
  const char* oscillatorAt20;  // and for 20 MHz
  const char* port;            // the chip's first port: PORTB, or GPIO/PORTA without one
  std::pair<const char*, int> aRegister;  // a register and its address
};

const std::vector<ChipFacts>& Chips() {
  static const std::vector<ChipFacts> chips = {
      // Bank 1's RAM is bank 0's (SHAREBANK 0x8C-0xCF PROTECTED); one page of 1K; no LVP, no MCLR setting.
      {"16F84", ChipCore::MidRange, 0xCF, {{0x0C, 0x4F}}, {{0x0C, 0x4F}}, {{0, 0x3FF}}, 1024,
       {{"CONFIG", 0x2007}}, "WDT_OFF", "", "", "HS_OSC", "HS_OSC", "PORTB", {"TRISB", 0x86}},
      // gpr0 0x20-0x6F with the shared 0x70-0x7F, gpr1, gpr2 0x120-0x14F.
      {"16F628A", ChipCore::MidRange, 0x1FF, {{0x20, 0x7F}, {0xA0, 0xEF}, {0x120, 0x14F}}, {{0x70, 0x7F}},
       {{0, 0x7FF}}, 2048, {{"CONFIG", 0x2007}}, "WDT_OFF", "LVP_OFF", "MCLRE_OFF", "HS_OSC", "HS_OSC",
       "PORTB", {"CMCON", 0x1F}},
      // Four banks; banks 2 and 3 start their RAM at 0x110 and 0x190; four pages of 2K.
      {"16F877A", ChipCore::MidRange, 0x1FF, {{0x20, 0x7F}, {0xA0, 0xEF}, {0x110, 0x16F}, {0x190, 0x1EF}},
       {{0x70, 0x7F}}, {{0, 0x7FF}, {0x800, 0xFFF}, {0x1000, 0x17FF}, {0x1800, 0x1FFF}}, 8192,
       {{"CONFIG", 0x2007}}, "WDT_OFF", "LVP_OFF", "", "HS_OSC", "HS_OSC", "PORTB", {"TRISD", 0x88}},
      // 0x3FF holds the oscillator calibration (protected): 1023 words.
      {"12F675", ChipCore::MidRange, 0xDF, {{0x20, 0x5F}}, {{0x20, 0x5F}}, {{0, 0x3FE}}, 1023,
       {{"CONFIG", 0x2007}}, "WDT_OFF", "", "MCLRE_OFF", "HS_OSC", "HS_OSC", "GPIO", {"ANSEL", 0x9F}},
      // Two configuration words.
      {"16F88", ChipCore::MidRange, 0x1FF, {{0x20, 0x7F}, {0xA0, 0xEF}, {0x110, 0x16F}, {0x190, 0x1EF}},
       {{0x70, 0x7F}}, {{0, 0x7FF}, {0x800, 0xFFF}}, 4096, {{"CONFIG1", 0x2007}, {"CONFIG2", 0x2008}},
       "WDT_OFF", "LVP_OFF", "MCLRE_OFF", "HS_OSC", "HS_OSC", "PORTB", {"ANSEL", 0x9B}},
      // No crystal: internal oscillator or external clock; the watchdog is WDTE only.
      {"10F320", ChipCore::MidRange, 0x7F, {{0x40, 0x7F}}, {}, {{0, 0xFF}}, 256, {{"CONFIG", 0x2007}},
       "WDTE_OFF", "LVP_OFF", "MCLRE_OFF", "FOSC_INTOSC", "FOSC_EC", "PORTA", {"LATA", 0x07}},
      // The enhanced core: BSR, configuration words at 0x8007/0x8008, five banks of RAM.
      {"16F1827", ChipCore::Enhanced, 0xFFF,
       {{0x20, 0x7F}, {0xA0, 0xEF}, {0x120, 0x16F}, {0x1A0, 0x1EF}, {0x220, 0x24F}}, {{0x70, 0x7F}},
       {{0, 0x7FF}, {0x800, 0xFFF}}, 4096, {{"CONFIG1", 0x8007}, {"CONFIG2", 0x8008}}, "WDTE_OFF", "LVP_OFF",
       "MCLRE_OFF", "FOSC_HS", "FOSC_HS", "PORTB", {"BSR", 0x08}},
      // 0x1A0-0x1DF is the USB dual-port RAM (protected): no variables there. Its one
      // configuration word is called CONFIG1.
      {"16C745", ChipCore::MidRange, 0x1FF, {{0x20, 0x7F}, {0xA0, 0xEF}, {0x120, 0x16F}}, {{0x70, 0x7F}},
       {{0, 0x7FF}, {0x800, 0xFFF}, {0x1000, 0x17FF}, {0x1800, 0x1FFF}}, 8192, {{"CONFIG1", 0x2007}},
       "WDT_OFF", "", "", "HS_OSC", "HS_OSC", "PORTB", {"UCTRL", 0x195}},
  };
  return chips;
}

TEST(ChipModel, RealChipsMatchTheirIncludeFileAndLinkerScript) {
  for (const ChipFacts& f : Chips()) {
    SCOPED_TRACE(f.chip);
    const ChipModel chip = ModelOf(f.chip);
    EXPECT_EQ(chip.core, f.core);
    EXPECT_EQ(chip.maxRam, f.maxRam);
    EXPECT_EQ(FreeRamRanges(chip), f.freeRam) << Print(FreeRamRanges(chip));
    EXPECT_EQ(SharedRam(chip), f.sharedRam) << Print(SharedRam(chip));
    EXPECT_EQ(ProgramPages(chip), f.pages) << Print(ProgramPages(chip));
    EXPECT_EQ(ProgramMemoryWords(chip), f.programWords);
    EXPECT_EQ(Words(chip), f.configWords);
    EXPECT_EQ(OffOption(chip, SettingKind::Watchdog), f.watchdogOff);
    EXPECT_EQ(OffOption(chip, SettingKind::LowVoltageProgramming), f.lvpOff);
    const std::vector<std::string> mclr = SettingOptions(chip, SettingKind::MasterClear);
    if (*f.mclrOption) EXPECT_NE(std::find(mclr.begin(), mclr.end(), f.mclrOption), mclr.end());
    else EXPECT_TRUE(mclr.empty());
    EXPECT_EQ(DefaultOscillator(chip, 4), f.oscillatorAt4);
    EXPECT_EQ(DefaultOscillator(chip, 20), f.oscillatorAt20);
    EXPECT_TRUE(HasRegister(chip, f.port));
    EXPECT_EQ(HasRegister(chip, "PORTB"), std::string(f.port) == "PORTB");
    const ChipRegister* r = FindRegister(chip, f.aRegister.first);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->address, f.aRegister.second);
    // The compiler's memory map never gives a variable an address outside the free RAM.
    CompilerState s;
    bench::TempDir empty;
    s.CompilerDir = empty.path();
    s.ChipName = f.chip;
    BuildMemoryMap(s);
    for (int i = 1; i <= s.FreeRamCount; i++) {
      const int a = s.VariableAddresses[i];
      bool inFree = false;
      for (const AddressRange& range : f.freeRam) inFree = inFree || (a >= range.first && a <= range.last);
      EXPECT_TRUE(inFree) << std::hex << a;
    }
  }
}

// The settings of a configuration word, each with its kind, and the word each option
// belongs to.
TEST(ChipModel, SettingsAreTheHeadersBlocksInTheirWords) {
  const ChipModel f88 = ModelOf("16F88");
  ASSERT_EQ(f88.configWords.size(), 2u);
  const std::vector<std::string> oscillators = SettingOptions(f88, SettingKind::Oscillator);
  EXPECT_EQ(oscillators.front(), "FOSC_LP");
  EXPECT_EQ(oscillators.back(), "EXTRC_CLKOUT");
  EXPECT_EQ(SettingOptions(f88, SettingKind::Watchdog),
            (std::vector<std::string>{"WDTE_OFF", "WDT_OFF", "WDTE_ON", "WDT_ON"}));
  EXPECT_EQ(ConfigWordOf(f88, "HS_OSC"), 0);
  EXPECT_EQ(ConfigWordOf(f88, "LVP_OFF"), 0);
  EXPECT_EQ(ConfigWordOf(f88, "IESO_OFF"), 1);
  EXPECT_EQ(ConfigWordOf(f88, "DEVID1"), -1);  // an equate, no setting
  ASSERT_EQ(f88.configWords[1].settings.size(), 2u);
  EXPECT_EQ(f88.configWords[1].settings[0].options, (std::vector<std::string>{"FCMEN_OFF", "FCMEN_ON"}));
  EXPECT_EQ(FindConfigOption(f88, "_intrc_io"), "INTRC_IO");
  EXPECT_EQ(FindConfigOption(f88, "IDLOC0"), "");

  const ChipModel f1827 = ModelOf("16F1827");
  EXPECT_EQ(ConfigWordOf(f1827, "LVP_OFF"), 1);
  EXPECT_EQ(ConfigWordOf(f1827, "WDTE_OFF"), 0);

  // The PIC14000 writes all its options as one block without headings: the watchdog
  // and the oscillator are told apart by their names.
  const ChipModel c14000 = ModelOf("14000");
  EXPECT_EQ(SettingOptions(c14000, SettingKind::Watchdog), (std::vector<std::string>{"WDT_ON", "WDT_OFF"}));
  EXPECT_EQ(SettingOptions(c14000, SettingKind::Oscillator), (std::vector<std::string>{"FOSC_HS", "FOSC_RC"}));
  ASSERT_EQ(c14000.configWords.size(), 1u);
  EXPECT_EQ(c14000.configWords[0].name, "");
}

TEST(ChipModel, TheCoreIsToldFromTheRegisters) {
  const std::vector<std::pair<const char*, ChipCore>> chips = {
      {"10F200", ChipCore::Baseline}, {"16F57", ChipCore::Baseline},  {"16F84", ChipCore::MidRange},
      {"10F322", ChipCore::MidRange}, {"16F1937", ChipCore::Enhanced}, {"18F452", ChipCore::Pic18},
      {"RF675F", ChipCore::MidRange},
  };
  for (const auto& [name, core] : chips) EXPECT_EQ(ModelOf(name).core, core) << name;
}

// What the two 14-bit cores differ in, asked of the model: the banks, the registers
// that every bank answers, the common RAM, indirect access, the stack and the words
// of a banksel.
TEST(ChipModel, TheTwoFourteenBitCoresAnswerTheirOwnFacts) {
  const ChipModel classic = ModelOf("16F877A"), enhanced = ModelOf("16F1827");
  EXPECT_FALSE(IsEnhancedCore(classic));
  EXPECT_TRUE(IsEnhancedCore(enhanced));
  EXPECT_EQ(BankCount(classic), 4);
  EXPECT_EQ(BankCount(enhanced), 32);
  EXPECT_EQ(StackDepth(classic), 8);
  EXPECT_EQ(StackDepth(enhanced), 16);
  EXPECT_FALSE(HasAutomaticContextSave(classic));
  EXPECT_TRUE(HasAutomaticContextSave(enhanced));
  EXPECT_EQ(BankBase(classic, 0x1A5), 0x180);
  EXPECT_EQ(BankBase(classic, 0x2A5), 0x280 & 0x180);
  EXPECT_EQ(BankBase(enhanced, 0x1A5), 0x180);
  EXPECT_EQ(BankBase(enhanced, 0xFE5), 0xF80);
  // The classic core's named core registers are those of bank 0; the enhanced core's
  // first twelve bytes of every bank are INDF0 to INTCON.
  for (int a : {0x00, 0x02, 0x03, 0x04, 0x0A, 0x0B}) EXPECT_TRUE(IsCoreRegisterOffset(classic, a)) << a;
  for (int a : {0x01, 0x05, 0x0C, 0x82}) EXPECT_FALSE(IsCoreRegisterOffset(classic, a)) << a;
  for (int a : {0x00, 0x05, 0x08, 0x09, 0x0B, 0x203, 0xF8B}) EXPECT_TRUE(IsCoreRegisterOffset(enhanced, a)) << a;
  for (int a : {0x0C, 0x20, 0x28C}) EXPECT_FALSE(IsCoreRegisterOffset(enhanced, a)) << a;
  for (int a : {0x70, 0x7F, 0xF0, 0x1F5}) EXPECT_TRUE(IsCommonRam(enhanced, a)) << a;
  for (int a : {0x6F, 0xA0, 0x2070}) EXPECT_FALSE(IsCommonRam(enhanced, a)) << a;
  EXPECT_FALSE(IsCommonRam(classic, 0x70));
  EXPECT_EQ(IndirectAddressRegister(classic), "FSR");
  EXPECT_EQ(IndirectDataRegister(classic), "INDF");
  EXPECT_EQ(IndirectAddressHigh(classic), "");
  EXPECT_EQ(IndirectAddressRegister(enhanced), "FSR0L");
  EXPECT_EQ(IndirectAddressHigh(enhanced), "FSR0H");
  EXPECT_EQ(IndirectDataRegister(enhanced), "INDF0");
  EXPECT_EQ(BankselWords(classic, classic.maxRam), 2);
  EXPECT_EQ(BankselWords(ModelOf("16F84A"), ModelOf("16F84A").maxRam), 1);
  EXPECT_EQ(BankselWords(enhanced, enhanced.maxRam), 1);
  for (const char* r : {"INDF0", "INDF1", "FSR0L", "FSR0H", "FSR1L", "FSR1H", "BSR", "WREG"})
    EXPECT_TRUE(HasRegister(enhanced, r)) << r;
  EXPECT_FALSE(HasRegister(enhanced, "FSR"));
  EXPECT_FALSE(HasRegister(enhanced, "INDF"));
}

// The names of the chips whose gputils include file has the enhanced core ("16F1823").
std::vector<std::string> EnhancedChipNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/gputils/header")) {
    std::vector<std::string> lines;
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".inc" || stem[0] != 'p' || !ReadTextLines(entry.path().string(), lines)) continue;
    if (ParseChipModel(lines, {}).core == ChipCore::Enhanced) names.push_back(UCase(stem.substr(1)));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The enhanced core's variables: only in the linker script's general-purpose RAM of
// each bank and the common RAM, never on the core registers mirrored in banks 4 to 31,
// on every enhanced chip.
TEST(ChipModel, EnhancedChipsGiveVariablesOnlyTheirRealRam) {
  const std::vector<std::string> chips = EnhancedChipNames();
  ASSERT_EQ(chips.size(), 136u);
  std::string withoutCommonRam;
  for (const std::string& name : chips) {
    bench::TempDir empty;
    CompilerState s;
    s.CompilerDir = empty.path();
    s.ChipName = name;
    BuildMemoryMap(s);
    ASSERT_EQ(s.ErrorCount, 0) << name;
    ASSERT_GT(s.FreeRamCount, 0) << name;
    const std::vector<AddressRange> free = FreeRamRanges(s.Chip);
    for (int i = 1; i <= s.FreeRamCount; i++) {
      const int a = s.VariableAddresses[i];
      EXPECT_TRUE(std::any_of(free.begin(), free.end(), [a](const AddressRange& r) { return a >= r.first && a <= r.last; }))
          << name << " " << std::hex << a;
      EXPECT_FALSE(IsCoreRegisterOffset(s.Chip, a)) << name << " " << std::hex << a;
      EXPECT_TRUE((a & 0x7F) >= 0x20) << name << " " << std::hex << a;
    }
    // The common RAM is free once (bank 0's addresses), unless the linker script keeps
    // it for USB (the dual-port RAM of the 16F145x).
    int common = 0;
    for (int i = 1; i <= s.FreeRamCount; i++) common += IsCommonRam(s.Chip, s.VariableAddresses[i]) ? 1 : 0;
    EXPECT_EQ(common, SharedRam(s.Chip).empty() ? 0 : 16) << name;
    if (common == 0) withoutCommonRam += " " + name;
  }
  EXPECT_EQ(withoutCommonRam, " 16F1454 16F1455 16F1458 16F1459 16LF1454 16LF1455 16LF1458 16LF1459");
}

// rfPIC headers are named without the "p"; the model keeps the path as found on disk.
TEST(ChipModel, TheHeaderPathIsTheFileOnDisk) {
  EXPECT_EQ(ModelOf("RF675F").headerPath, "/usr/share/gputils/header/rf675f.inc");
  EXPECT_EQ(ModelOf("16F84A").headerPath, "/usr/share/gputils/header/p16f84a.inc");
  EXPECT_EQ(ModelOf("16f84a").linkerScriptPath, "/usr/share/gputils/lkr/16f84a_g.lkr");
}

// Header and script lines in the forms the model reads: headings, words, blocks, and
// the linker script's three kinds of lines.
TEST(ChipModel, ParsesSmallFiles) {
  const std::vector<std::string> header = {
      ";----- Register Files -----",
      "STATUS EQU H'0003'",
      "PCLATH EQU H'000A'",
      " __MAXRAM H'7F'",
      " __BADRAM H'08'-H'0B', H'30'",
      ";       Configuration Bits",
      "_CONFIG1         EQU  H'2007'",
      "_CONFIG2         EQU  H'2008'",
      ";----- CONFIG1 Options ----------",
      "_FOSC_XT EQU H'3FFD'",
      "_FOSC_INTOSC EQU H'3FFC'",
      "",
      "_WDTE_OFF EQU H'3FF7'",
      "_WDTE_ON EQU H'3FFF'",
      ";----- CONFIG2 Options ----------",
      "_LVP_OFF EQU H'3FFE'",
      "_LVP_ON EQU H'3FFF'",
      ";----- DEVID Equates ----------",
      "_DEVID1 EQU H'2006'",
  };
  const std::vector<std::string> script = {
      "CODEPAGE   NAME=page0 START=0x0 END=0x3FF",
      "CODEPAGE   NAME=.config START=0x2007 END=0x2008 PROTECTED",
      "DATABANK   NAME=sfr0 START=0x0 END=0x1F PROTECTED",
      "databank\tname=gpr0 start=0x20 end=0x3F  // the general-purpose RAM",
      "SHAREBANK  NAME=gprnobnk START=0x70 END=0x7F",
      "SHAREBANK  NAME=gprnobnk START=0xF0 END=0xFF PROTECTED",
      "SECTION    NAME=PROG0 ROM=page0",
  };
  const ChipModel chip = ParseChipModel(header, script);
  EXPECT_EQ(chip.core, ChipCore::MidRange);
  EXPECT_EQ(chip.maxRam, 0x7F);
  EXPECT_EQ(chip.badRam, (std::vector<AddressRange>{{8, 11}, {0x30, 0x30}}));
  EXPECT_EQ(Words(chip), (std::vector<Word>{{"CONFIG1", 0x2007}, {"CONFIG2", 0x2008}}));
  EXPECT_EQ(FreeRamRanges(chip), (std::vector<AddressRange>{{0x20, 0x2F}, {0x31, 0x3F}, {0x70, 0x7F}}));
  EXPECT_EQ(SharedRam(chip), (std::vector<AddressRange>{{0x70, 0x7F}}));
  EXPECT_EQ(ProgramMemoryWords(chip), 1024);
  EXPECT_EQ(ConfigOptionNames(chip),
            (std::vector<std::string>{"FOSC_XT", "FOSC_INTOSC", "WDTE_OFF", "WDTE_ON", "LVP_OFF", "LVP_ON"}));
  EXPECT_EQ(ConfigWordOf(chip, "LVP_ON"), 1);
  EXPECT_EQ(OffOption(chip, SettingKind::Watchdog), "WDTE_OFF");
  EXPECT_EQ(DefaultOscillator(chip, 4), "FOSC_XT");  // a crystal setting, though no HS
  EXPECT_EQ(ParseChipModel({}, {}).core, ChipCore::Unknown);
}

// Each event with its enable and flag bits, as the chip's include file spells and places
// them; "-" for an event the chip lacks.
TEST(ChipModel, InterruptSourcesComeFromTheIncludeFilesBits) {
  struct Row {
    const char* chip;
    const char* event;
    const char* expected;  // "enable register.bit flag register.bit [PEIE]"
  };
  const Row rows[] = {
      {"16F84", "Timer0Overflow", "INTCON.T0IE INTCON.T0IF"},
      {"16F84", "EEPROMReady", "INTCON.EEIE EECON1.EEIF"},
      {"16F84", "UsartRX", "-"},
      {"16F84", "Timer1Overflow", "-"},
      {"16F628A", "ExtInt0", "INTCON.INTE INTCON.INTF"},
      {"16F628A", "UsartRX", "PIE1.RCIE PIR1.RCIF PEIE"},
      {"16F628A", "Comparator", "PIE1.CMIE PIR1.CMIF PEIE"},
      {"16F628A", "EEPROMReady", "PIE1.EEIE PIR1.EEIF PEIE"},
      {"16F628A", "ADCReady", "-"},
      {"16F877A", "EEPROMReady", "PIE2.EEIE PIR2.EEIF PEIE"},
      {"16F877A", "ADCReady", "PIE1.ADIE PIR1.ADIF PEIE"},
      {"16F877A", "Timer2Match", "PIE1.TMR2IE PIR1.TMR2IF PEIE"},
      {"16F877A", "PortBChange", "INTCON.RBIE INTCON.RBIF"},
      {"16F88", "Timer0Overflow", "INTCON.TMR0IE INTCON.TMR0IF"},
      {"12F675", "PortBChange", "-"},
      {"12F675", "ADCReady", "PIE1.ADIE PIR1.ADIF PEIE"},
  };
  for (const Row& row : rows) {
    const std::vector<InterruptSource> sources = InterruptSources(ModelOf(row.chip));
    const InterruptSource* source = FindInterruptSource(sources, row.event);
    std::string got = "-";
    if (source)
      got = source->enableRegister + "." + source->enableBit + " " + source->flagRegister + "." + source->flagBit +
            (source->peripheral ? " PEIE" : "");
    EXPECT_EQ(got, row.expected) << row.chip << " " << row.event;
  }
}

}  // namespace
}  // namespace kestrel
