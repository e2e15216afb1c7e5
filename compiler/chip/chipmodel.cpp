// Reads the chip model from the include file and the linker script, and answers
// questions about it.
#include "compiler/chip/chipmodel.h"

#include <algorithm>
#include <cstdlib>

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// Deletes the first occurrence of find (exact case), when there is one.
void DeleteFirst(std::string& text, const std::string& find) {
  size_t at = text.find(find);
  if (at != std::string::npos) text.erase(at, find.size());
}

std::string ReplaceTabs(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

// "FOSC_INTOSCIO" -> {"FOSC", "INTOSCIO"}.
std::vector<std::string> NameParts(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '_') {
      parts.push_back(part);
      part.clear();
    } else {
      part += UpperChar(c);
    }
  }
  parts.push_back(part);
  return parts;
}

bool HasPart(const std::string& name, const std::string& wanted) {
  const std::vector<std::string> parts = NameParts(name);
  return std::find(parts.begin(), parts.end(), wanted) != parts.end();
}

bool HasPartContaining(const std::string& name, const std::string& wanted) {
  for (const std::string& part : NameParts(name))
    if (Contains(part, wanted)) return true;
  return false;
}

// ---- the include file --------------------------------------------------------------------

// Register lines stand after the first "Register Files" heading and outside the sections
// of bit names; a line is read when it holds EQU and an H'..' address.
void ReadRegisters(ChipModel& chip, const std::vector<std::string>& lines) {
  bool inBitSection = true;  // lines before the first register heading are not registers
  for (const std::string& raw : lines) {
    if (Contains(raw, "Register Files")) inBitSection = false;
    if (Contains(raw, "Bits") && Contains(raw, "-----")) inBitSection = true;
    if (inBitSection || !Contains(UCase(raw), "EQU")) continue;
    std::string line = ReplaceTabs(raw);
    int quote = InStr(line, "H'");
    if (quote == 0) continue;  // no hexadecimal address on the line
    std::string address = Mid(line, quote + 2);
    address = Left(address, static_cast<int>(address.size()) - 1);
    int close = InStr(address, "'");
    if (close > 0) address = Left(address, close - 1);
    // An indented line has no name: its address is in use all the same.
    chip.registers.push_back({Left(line, InStr(line, " ") - 1), address, static_cast<int>(ReadHex(address))});
  }
}

// The name in a ";----- ADCON1 Bits ----" heading; "" for other lines.
std::string BitHeadingRegister(const std::string& line) {
  const std::vector<std::string> words = WhiteSpaceWords(line);
  if (words.size() < 3 || Left(words[0], 6) != ";-----" || words[2] != "Bits") return "";
  return words[1];
}

// Bit lines stand under a register's Bits heading: NAME EQU H'000n'.
void ReadRegisterBits(ChipModel& chip, const std::vector<std::string>& lines) {
  std::string current;
  for (const std::string& raw : lines) {
    if (Contains(raw, "-----")) {
      current = BitHeadingRegister(raw);
      continue;
    }
    const std::vector<std::string> words = WhiteSpaceWords(raw);
    if (current.empty() || words.size() < 3 || UCase(words[1]) != "EQU") continue;
    const long long position = ReadQuotedHex(words[2]);
    if (position >= 0 && position <= 7) chip.bits.push_back({current, words[0], static_cast<int>(position)});
  }
}

// The value text of a __MAXRAM line is what follows its first blank; a file without
// such a line is read from its last line instead. -1 for a value no address can have.
void ReadMaxRam(ChipModel& chip, const std::vector<std::string>& lines) {
  std::string& valueText = chip.maxRamText;
  valueText = lines.empty() ? "" : lines.back();
  for (const std::string& raw : lines) {
    std::string line = Trim(raw);
    if (Left(line, 8) == "__MAXRAM") {
      line = ReplaceTabs(line);
      int blank = InStr(line, " ");
      valueText = blank > 0 ? Mid(line, blank + 1) : "";
      break;
    }
  }
  constexpr long long kLargestMaxRam = 0x7FFF;  // beyond any mid-range or enhanced chip
  long long value = ReadQuotedHex(valueText);
  chip.maxRam = value < 0 || value > kLargestMaxRam ? -1 : static_cast<int>(value);
}

AddressRange BadRamItem(const std::string& item) {
  if (!Contains(item, "-")) {
    int address = static_cast<int>(ReadQuotedHex(item));
    return {address, address};
  }
  std::string range = item;
  range.erase(std::remove(range.begin(), range.end(), ' '), range.end());
  int dash = InStr(range, "-");
  return {static_cast<int>(ReadQuotedHex(Left(range, dash - 1))),
          static_cast<int>(ReadQuotedHex(Mid(range, dash + 1)))};
}

void ReadBadRam(ChipModel& chip, const std::vector<std::string>& lines) {
  for (const std::string& raw : lines) {
    std::string line = Trim(raw);
    if (Left(line, 8) != "__BADRAM") continue;
    std::string rest = Mid(line, 9);
    // Each item shortens the rest, so this ends after as many items as there are commas.
    while (true) {
      int comma = InStr(rest, ",");
      if (comma == 0) {
        chip.badRam.push_back(BadRamItem(rest));
        break;
      }
      chip.badRam.push_back(BadRamItem(RTrim(Left(rest, comma - 1))));
      rest = LTrim(Mid(rest, comma + 1));
    }
  }
}

bool StartsWithAny(const std::string& name, std::initializer_list<const char*> prefixes) {
  for (const char* prefix : prefixes)
    if (Left(name, static_cast<int>(std::string(prefix).size())) == prefix) return true;
  return false;
}

// The kind an option's name tells by itself (WDTE_OFF); Other for the rest.
SettingKind NamedKind(const std::string& option) {
  const std::string name = UCase(option);
  if (StartsWithAny(name, {"WDT_", "WDTE_", "WDTEN_"})) return SettingKind::Watchdog;
  if (StartsWithAny(name, {"LVP_"})) return SettingKind::LowVoltageProgramming;
  if (StartsWithAny(name, {"MCLRE_", "MCLR_"})) return SettingKind::MasterClear;
  return SettingKind::Other;
}

SettingKind KindOf(const std::vector<std::string>& options) {
  for (const std::string& option : options)
    if (NamedKind(option) != SettingKind::Other) return NamedKind(option);
  // FOSC_XT, XT_OSC, and every name of that block (INTRC_IO, EXTCLK of the PIC16F88 too);
  // not the internal oscillator's frequency (IOSCFS_8MHZ of the 16F616). The 16F183xx
  // choose the external oscillator (FEXTOSC_HS) apart from the one used at reset (RSTOSC).
  for (const std::string& option : options) {
    const std::string first = NameParts(option).front();
    if (HasPart(option, "OSC") || Left(first, 4) == "FOSC" || first == "FEXTOSC" || first == "RSTOSC")
      return SettingKind::Oscillator;
  }
  return SettingKind::Other;
}

// "CONFIG", "CONFIG1", "CONFIG2": the name of a configuration word.
bool IsConfigWordName(const std::string& name) {
  if (Left(name, 6) != "CONFIG") return false;
  return std::all_of(name.begin() + 6, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ConfigWord& WordNamed(ChipModel& chip, const std::string& name) {
  for (ConfigWord& word : chip.configWords)
    if (word.name == name) return word;
  chip.configWords.push_back({name, -1, {}});
  return chip.configWords.back();
}

// The name in a ";----- CONFIG2 Options ---" heading; "" when it names none.
std::string HeadingWordName(const std::string& line) {
  for (const std::string& word : WhiteSpaceWords(line))
    if (IsConfigWordName(word)) return word;
  return "";
}

// The configuration section starts at "Configuration Bits" and ends at a line naming
// other Bits. Its EQU lines are the words (_CONFIG1 EQU H'2007'), then under each
// "CONFIGn Options" heading the options of that word, one block of lines per setting;
// the DEVID and IDLOC equates are neither.
class ConfigReader {
 public:
  explicit ConfigReader(ChipModel& chip) : chip_(chip) {}

  void Read(const std::vector<std::string>& lines) {
    bool inSection = false;
    for (const std::string& raw : lines) {
      if (Contains(raw, "Bits")) inSection = false;
      if (Contains(raw, "Configuration Bits")) inSection = true;
      if (!inSection) {
        EndBlock();
        continue;
      }
      if (Contains(raw, " EQU ")) {
        ReadEquate(raw);
        continue;
      }
      EndBlock();
      if (Contains(raw, "-----")) ReadHeading(raw);
    }
    EndBlock();
  }

 private:
  void ReadHeading(const std::string& line) {
    inOptions_ = Contains(line, "Options");
    if (!inOptions_) return;
    const std::string name = HeadingWordName(line);
    if (!name.empty()) wordName_ = name;
  }

  void ReadEquate(const std::string& raw) {
    std::string line = Trim(ReplaceTabs(raw));
    std::string name = Left(line, InStr(line, " EQU") - 1);
    if (Left(name, 1) == "_") name = Mid(name, 2);
    name = Trim(name);
    if (IsConfigWordName(name)) {
      WordNamed(chip_, name).address = static_cast<int>(ReadQuotedHex(Trim(Mid(line, InStr(line, " EQU") + 4))));
      return;
    }
    if (inOptions_ && !name.empty()) block_.push_back(name);
  }

  void EndBlock() {
    if (block_.empty()) return;
    // Before any heading the options belong to the first word, or to a nameless one.
    const std::string name = !wordName_.empty() ? wordName_
                             : chip_.configWords.empty() ? std::string() : chip_.configWords.front().name;
    for (const std::vector<std::string>& setting : SplitByNamedKind(block_))
      WordNamed(chip_, name).settings.push_back({KindOf(setting), setting});
    block_.clear();
  }

  // A header that writes all its options as one block (PIC14000) is cut where the
  // options of a watchdog, LVP or MCLR setting begin and end.
  static std::vector<std::vector<std::string>> SplitByNamedKind(const std::vector<std::string>& block) {
    std::vector<std::vector<std::string>> settings;
    SettingKind current = SettingKind::Other;
    for (const std::string& option : block) {
      const SettingKind kind = NamedKind(option);
      if (settings.empty() || kind != current) settings.emplace_back();
      settings.back().push_back(option);
      current = kind;
    }
    return settings;
  }

  ChipModel& chip_;
  std::string wordName_;
  bool inOptions_ = true;
  std::vector<std::string> block_;
};

void DecideCore(ChipModel& chip) {
  if (!HasRegister(chip, "STATUS")) chip.core = ChipCore::Unknown;
  else if (HasRegister(chip, "PCLATU")) chip.core = ChipCore::Pic18;
  else if (HasRegister(chip, "BSR")) chip.core = ChipCore::Enhanced;
  else if (HasRegister(chip, "PCLATH")) chip.core = ChipCore::MidRange;
  else chip.core = ChipCore::Baseline;
}

// ---- the linker script ---------------------------------------------------------------------

// A number of a linker script: "0x8C" or decimal.
long long ReadScriptNumber(const std::string& text) {
  if (text.empty()) return -1;
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 0);
  return end == text.c_str() ? -1 : value;
}

// "DATABANK NAME=gpr0 START=0x20 END=0x6F [PROTECTED]"; false for a line without a
// usable range.
bool ReadScriptRange(const std::vector<std::string>& words, ScriptRange& out) {
  long long first = -1, last = -1;
  for (const std::string& w : words) {
    const std::string upper = UCase(w);
    if (Left(upper, 5) == "NAME=") out.name = Mid(w, 6);
    if (Left(upper, 6) == "START=") first = ReadScriptNumber(Mid(w, 7));
    if (Left(upper, 4) == "END=") last = ReadScriptNumber(Mid(w, 5));
    if (upper == "PROTECTED") out.isProtected = true;
  }
  if (first < 0 || last < first || last > 0xFFFFFF) return false;
  out.range = {static_cast<int>(first), static_cast<int>(last)};
  return true;
}

void ReadLinkerScript(ChipModel& chip, const std::vector<std::string>& lines) {
  for (std::string line : lines) {
    size_t comment = line.find("//");
    if (comment != std::string::npos) line.erase(comment);
    const std::vector<std::string> words = WhiteSpaceWords(line);
    if (words.empty()) continue;
    const std::string kind = UCase(words[0]);
    std::vector<ScriptRange>* list = kind == "DATABANK"    ? &chip.dataBanks
                                     : kind == "SHAREBANK" ? &chip.sharedBanks
                                     : kind == "CODEPAGE"  ? &chip.codePages
                                                           : nullptr;
    ScriptRange range;
    if (list && ReadScriptRange(words, range)) list->push_back(range);
  }
}

std::vector<AddressRange> Unprotected(const std::vector<ScriptRange>& ranges) {
  std::vector<AddressRange> out;
  for (const ScriptRange& r : ranges)
    if (!r.isProtected) out.push_back(r.range);
  return out;
}

// The first option that has a part equal to one of the wanted ones, preferring the
// earlier wanted part; "" when none.
std::string FirstWithPart(const std::vector<std::string>& options, std::initializer_list<const char*> wanted) {
  for (const char* part : wanted)
    for (const std::string& option : options)
      if (HasPart(option, part)) return option;
  return "";
}

// The internal oscillator (INTOSC, INTRC, INT), with its pins as I/O where the chip has
// such a choice.
std::string InternalOscillator(const std::vector<std::string>& options) {
  std::vector<std::string> internal;
  for (const std::string& option : options)
    if (HasPartContaining(option, "INT")) internal.push_back(option);
  for (const std::string& option : internal)
    if (HasPartContaining(option, "IO") || HasPart(option, "NOCLKOUT")) return option;
  return internal.empty() ? "" : internal.front();
}

std::string ExternalClock(const std::vector<std::string>& options) {
  for (const std::string& option : options)
    if (HasPart(option, "ECIO") || (HasPart(option, "EC") && HasPart(option, "NOCLKOUT"))) return option;
  return FirstWithPart(options, {"EC", "EXTCLK", "ECH", "ECL"});
}

}  // namespace

// ---- public -----------------------------------------------------------------------------------

long long ReadHex(const std::string& text) {
  long long value = 0;
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    int digit;
    char u = UpperChar(c);
    if (u >= '0' && u <= '9') digit = u - '0';
    else if (u >= 'A' && u <= 'F') digit = u - 'A' + 10;
    else break;
    value = value * 16 + digit;
    if (value > 0xFFFFFFF) return -1;
  }
  return value;
}

long long ReadQuotedHex(std::string text) {
  DeleteFirst(text, "H'");
  DeleteFirst(text, "'");
  return ReadHex(LTrim(text));
}

// Every name the include file defines with EQU (registers, bits, configuration values),
// as gpasm compares them: in the letter case of the file.
void ReadSymbols(ChipModel& chip, const std::vector<std::string>& header) {
  for (const std::string& raw : header) {
    const std::vector<std::string> words = WhiteSpaceWords(raw, 2);
    if (words.size() == 2 && UCase(words[1]) == "EQU" && words[0][0] != ';') chip.symbols.insert(words[0]);
  }
}

ChipModel ParseChipModel(const std::vector<std::string>& header, const std::vector<std::string>& linkerScript) {
  ChipModel chip;
  ReadSymbols(chip, header);
  ReadRegisters(chip, header);
  ReadMaxRam(chip, header);
  ReadBadRam(chip, header);
  ConfigReader(chip).Read(header);
  ReadRegisterBits(chip, header);
  DecideCore(chip);
  ReadLinkerScript(chip, linkerScript);
  return chip;
}

const ChipRegister* FindRegister(const ChipModel& chip, const std::string& name) {
  for (const ChipRegister& r : chip.registers)
    if (!r.name.empty() && EqualsNoCase(r.name, name)) return &r;
  return nullptr;
}

bool HasRegister(const ChipModel& chip, const std::string& name) { return FindRegister(chip, name) != nullptr; }

int BitPosition(const ChipModel& chip, const std::string& registerName, const std::string& bitName) {
  for (const RegisterBit& bit : chip.bits)
    if (EqualsNoCase(bit.name, bitName) && EqualsNoCase(bit.registerName, registerName)) return bit.position;
  return -1;
}

DirectionBits DirectionBitsOf(const ChipModel& chip, const std::string& trisName) {
  DirectionBits bits;
  const std::string name = UCase(trisName);
  for (const RegisterBit& b : chip.bits) {
    if (!EqualsNoCase(b.registerName, name) || b.position < 0 || b.position > 7) continue;
    if (EqualsNoCase(b.name, name + std::to_string(b.position))) bits.mask |= 1 << b.position;
    else bits.otherBits = true;
  }
  return bits;
}

namespace {

// An event and the bit names that enable and flag it on the chips that have it.
struct InterruptEvent {
  const char* event;
  std::vector<const char*> enableBits;
  std::vector<const char*> flagBits;
};

const std::vector<InterruptEvent>& InterruptEvents() {
  static const std::vector<InterruptEvent> events = {
      {"Timer0Overflow", {"T0IE", "TMR0IE"}, {"T0IF", "TMR0IF"}},
      {"Timer1Overflow", {"TMR1IE"}, {"TMR1IF"}},
      {"Timer2Match", {"TMR2IE"}, {"TMR2IF"}},
      {"ExtInt0", {"INTE", "INT0IE"}, {"INTF", "INT0IF"}},
      {"PortBChange", {"RBIE"}, {"RBIF"}},
      {"UsartRX", {"RCIE"}, {"RCIF"}},
      {"UsartTXReady", {"TXIE"}, {"TXIF"}},
      {"ADCReady", {"ADIE"}, {"ADIF"}},
      {"EEPROMReady", {"EEIE"}, {"EEIF"}},
      {"CCP1", {"CCP1IE"}, {"CCP1IF"}},
      {"Comparator", {"CMIE", "C1IE"}, {"CMIF", "C1IF"}},
  };
  return events;
}

// The first of the bit names that the include file gives in a bit section, with its
// register; nullptr when none is there. Enable bits lie in INTCON or a PIE register,
// flag bits in INTCON, a PIR register or EECON1 (the 16F84's EEIF).
const RegisterBit* FindInterruptBit(const ChipModel& chip, const std::vector<const char*>& names, bool enable) {
  for (const char* name : names)
    for (const RegisterBit& bit : chip.bits) {
      const std::string reg = UCase(bit.registerName);
      const bool place = reg == "INTCON" || Left(reg, 3) == (enable ? "PIE" : "PIR") || (!enable && reg == "EECON1");
      if (place && UCase(bit.name) == name && HasRegister(chip, bit.registerName)) return &bit;
    }
  return nullptr;
}

}  // namespace

const std::vector<std::string>& InterruptEventNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const InterruptEvent& e : InterruptEvents()) list.push_back(e.event);
    return list;
  }();
  return names;
}

std::vector<InterruptSource> InterruptSources(const ChipModel& chip) {
  std::vector<InterruptSource> sources;
  for (const InterruptEvent& e : InterruptEvents()) {
    const RegisterBit* enable = FindInterruptBit(chip, e.enableBits, true);
    const RegisterBit* flag = FindInterruptBit(chip, e.flagBits, false);
    if (!enable || !flag) continue;
    sources.push_back({e.event, enable->registerName, enable->name, flag->registerName, flag->name,
                       UCase(enable->registerName) != "INTCON"});
  }
  return sources;
}

const InterruptSource* FindInterruptSource(const std::vector<InterruptSource>& sources, const std::string& event) {
  for (const InterruptSource& source : sources)
    if (EqualsNoCase(source.event, event)) return &source;
  return nullptr;
}

std::vector<AddressRange> FreeRamRanges(const ChipModel& chip) {
  std::vector<AddressRange> banks = Unprotected(chip.dataBanks);
  for (const AddressRange& r : SharedRam(chip)) banks.push_back(r);
  std::sort(banks.begin(), banks.end(), [](const AddressRange& a, const AddressRange& b) { return a.first < b.first; });
  auto used = [&chip](int a) {
    for (const AddressRange& bad : chip.badRam)
      if (a >= bad.first && a <= bad.last) return true;
    for (const ChipRegister& r : chip.registers)
      if (r.address == a) return true;
    return false;
  };
  std::vector<AddressRange> free;
  for (const AddressRange& bank : banks) {
    for (int a = bank.first; a <= bank.last; a++) {
      if (used(a)) continue;
      if (!free.empty() && free.back().last == a - 1) free.back().last = a;
      else free.push_back({a, a});
    }
  }
  return free;
}

std::vector<AddressRange> SharedRam(const ChipModel& chip) { return Unprotected(chip.sharedBanks); }

std::vector<AddressRange> ProgramPages(const ChipModel& chip) { return Unprotected(chip.codePages); }

int ProgramMemoryWords(const ChipModel& chip) {
  int words = 0;
  for (const AddressRange& page : ProgramPages(chip)) words = std::max(words, page.last + 1);
  return std::min(words, 65536);
}

bool IsEnhancedCore(const ChipModel& chip) { return chip.core == ChipCore::Enhanced; }

bool HasAutomaticContextSave(const ChipModel& chip) { return IsEnhancedCore(chip); }

int BankCount(const ChipModel& chip) { return IsEnhancedCore(chip) ? 32 : 4; }

int StackDepth(const ChipModel& chip) { return IsEnhancedCore(chip) ? 16 : 8; }

int BankBase(const ChipModel& chip, int address) { return address & (IsEnhancedCore(chip) ? 0xF80 : 0x180); }

bool IsCoreRegisterOffset(const ChipModel& chip, int address) {
  const int offset = address & 0x7F;
  if (IsEnhancedCore(chip)) return address >= 0 && offset <= 0x0B;
  switch (address) {
    case 0x00: case 0x02: case 0x03: case 0x04: case 0x0A: case 0x0B: return true;
    default: return false;
  }
}

bool IsCommonRam(const ChipModel& chip, int address) {
  const int offset = address & 0x7F;
  return IsEnhancedCore(chip) && address >= 0 && address < kLinearMemoryBase && offset >= 0x70;
}

std::string IndirectAddressRegister(const ChipModel& chip) { return IsEnhancedCore(chip) ? "FSR0L" : "FSR"; }

std::string IndirectAddressHigh(const ChipModel& chip) { return IsEnhancedCore(chip) ? "FSR0H" : ""; }

std::string IndirectDataRegister(const ChipModel& chip) { return IsEnhancedCore(chip) ? "INDF0" : "INDF"; }

int BankselWords(const ChipModel& chip, int maxRam) {
  if (IsEnhancedCore(chip)) return 1;
  return maxRam > 0xFF ? 2 : 1;
}

std::vector<std::string> ConfigOptionNames(const ChipModel& chip) {
  std::vector<std::string> names;
  for (const ConfigWord& word : chip.configWords)
    for (const ConfigSetting& setting : word.settings)
      names.insert(names.end(), setting.options.begin(), setting.options.end());
  return names;
}

std::string FindConfigOption(const ChipModel& chip, const std::string& name) {
  std::string wanted = UCase(Trim(name));
  while (Left(wanted, 1) == "_") wanted = Mid(wanted, 2);
  for (const std::string& option : ConfigOptionNames(chip))
    if (UCase(option) == wanted) return option;
  return "";
}

int ConfigWordOf(const ChipModel& chip, const std::string& option) {
  const std::string wanted = UCase(option);
  for (size_t i = 0; i < chip.configWords.size(); i++)
    for (const ConfigSetting& setting : chip.configWords[i].settings)
      for (const std::string& o : setting.options)
        if (UCase(o) == wanted) return static_cast<int>(i);
  return -1;
}

const ConfigSetting* FindSetting(const ChipModel& chip, SettingKind kind) {
  for (const ConfigWord& word : chip.configWords)
    for (const ConfigSetting& setting : word.settings)
      if (setting.kind == kind) return &setting;
  return nullptr;
}

std::vector<std::string> SettingOptions(const ChipModel& chip, SettingKind kind) {
  std::vector<std::string> options;
  for (const ConfigWord& word : chip.configWords)
    for (const ConfigSetting& setting : word.settings)
      if (setting.kind == kind) options.insert(options.end(), setting.options.begin(), setting.options.end());
  return options;
}

std::string OffOption(const ChipModel& chip, SettingKind kind) {
  const ConfigSetting* setting = FindSetting(chip, kind);
  if (!setting) return "";
  std::string best;
  for (const std::string& option : setting->options)
    if (Right(UCase(option), 4) == "_OFF" && (best.empty() || option.size() < best.size())) best = option;
  return best;
}

std::string DefaultOscillator(const ChipModel& chip, double mhz) {
  const std::vector<std::string> options = SettingOptions(chip, SettingKind::Oscillator);
  if (options.empty() || FindConfigOption(chip, "HS_OSC") == "HS_OSC") return "HS_OSC";
  const std::string crystal = FirstWithPart(options, {"HS", "XT", "LP"});
  if (!crystal.empty()) return crystal;
  const std::string internal = InternalOscillator(options);
  if (!internal.empty() && mhz <= 4) return internal;
  const std::string external = ExternalClock(options);
  if (!external.empty()) return external;
  return internal.empty() ? options.front() : internal;
}

}  // namespace kestrel
