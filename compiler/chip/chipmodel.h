// The chip model: the facts of one chip, read once per compilation from its gputils (or
// MPASM) include file and its linker script. A plain value with small query functions;
// the passes ask it instead of knowing facts about chip families.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace kestrel {

enum class ChipCore {
  Unknown,    // no register table read
  Baseline,   // 12-bit instructions: no PCLATH (10F2xx, 12F508, 16F5x)
  MidRange,   // the classic 14-bit core: PCLATH, banks chosen by STATUS RP0/RP1
  Enhanced,   // the enhanced 14-bit core (16F1xxx): BSR and INDF0/INDF1
  Pic18,      // 16-bit instructions: PCLATU
};

struct ChipRegister {
  std::string name;
  std::string addressText;  // as the include file writes it between H' and '
  int address = -1;
};

struct AddressRange {
  int first = 0;
  int last = -1;  // inclusive
  bool operator==(const AddressRange&) const = default;
};

// A bit name of a register: from the ";----- CMCON Bits ---" section of the include file.
struct RegisterBit {
  std::string registerName;
  std::string name;
  int position = -1;
};

// A DATABANK, SHAREBANK or CODEPAGE line of the linker script.
struct ScriptRange {
  std::string name;
  AddressRange range;
  bool isProtected = false;  // registers, mirrors, dual-port or reserved memory
};

// One setting of a configuration word: the options that choose it, one block of EQU
// lines in the include file (FOSC_XT, XT_OSC, FOSC_HS, ...), names without the "_".
enum class SettingKind { Other, Oscillator, Watchdog, LowVoltageProgramming, MasterClear };

struct ConfigSetting {
  SettingKind kind = SettingKind::Other;
  std::vector<std::string> options;
};

struct ConfigWord {
  std::string name;  // "CONFIG", "CONFIG1", ... without "_"; "" when the file names none
  int address = -1;  // -1 when the file names none
  std::vector<ConfigSetting> settings;
};

struct ChipModel {
  std::string headerPath;      // as found on disk, "" when none
  std::string linkerScriptPath;
  ChipCore core = ChipCore::Unknown;
  std::vector<ChipRegister> registers;  // in the order of the file
  int maxRam = 0;                       // __MAXRAM; -1 when its value is no RAM size
  std::string maxRamText;               // the text that value was read from
  std::vector<AddressRange> badRam;     // __BADRAM: unimplemented addresses
  std::vector<ScriptRange> dataBanks;   // DATABANK lines
  std::vector<ScriptRange> sharedBanks; // SHAREBANK lines (the protected ones are mirrors)
  std::vector<ScriptRange> codePages;   // CODEPAGE lines
  std::vector<ConfigWord> configWords;
  std::vector<RegisterBit> bits;        // in the order of the file
  std::set<std::string> symbols;        // every EQU name, in the file's letter case
};

// ---- reading --------------------------------------------------------------------------

// Reads the model from the lines of the include file and of the linker script (which
// may be empty).
ChipModel ParseChipModel(const std::vector<std::string>& header, const std::vector<std::string>& linkerScript);

// Reads hexadecimal digits, ignoring blanks and tabs, up to the first other character;
// values too large for an address read as -1.
long long ReadHex(const std::string& text);
// "H'0050'" -> 80.
long long ReadQuotedHex(std::string text);

// ---- asking ----------------------------------------------------------------------------

const ChipRegister* FindRegister(const ChipModel& chip, const std::string& name);  // any letter case
bool HasRegister(const ChipModel& chip, const std::string& name);
// The position (0 to 7) of the named bit of the register, -1 when the include file names
// no such bit (any letter case).
int BitPosition(const ChipModel& chip, const std::string& registerName, const std::string& bitName);

// The bits of a TRIS register that the include file names as direction bits (TRISE0,
// TRISE1 ...), and whether it names other bits of it too (the 16F877A's TRISE also holds
// PSPMODE, IBF, OBF and IBOV). A register whose bits go unnamed has neither.
struct DirectionBits {
  int mask = 0;
  bool otherBits = false;
};
DirectionBits DirectionBitsOf(const ChipModel& chip, const std::string& trisName);

// An interrupt source of the chip: the event's name as programs write it, the register
// and bit (as the include file spells them) that enable it and that flag it, and
// whether it is a peripheral interrupt, which also needs PEIE (its enable bit lies
// outside INTCON).
struct InterruptSource {
  std::string event;
  std::string enableRegister, enableBit;
  std::string flagRegister, flagBit;
  bool peripheral = false;
};

// The events a program may name, in the order they are tested, whether or not the chip
// has them: Timer0Overflow, Timer1Overflow, ...
const std::vector<std::string>& InterruptEventNames();
// The chip's interrupt sources among those events, found by their bit names in the
// include file's bit sections (T0IE or TMR0IE, PIE1 or PIE2, ...).
std::vector<InterruptSource> InterruptSources(const ChipModel& chip);
// The source of the named event (any letter case), nullptr when the chip lacks it.
// Points into sources.
const InterruptSource* FindInterruptSource(const std::vector<InterruptSource>& sources, const std::string& event);

// The general-purpose RAM that may hold variables, ascending: the linker script's banks
// and shared RAM that are not protected, less __BADRAM and the registers. Empty when the
// chip has no linker script.
std::vector<AddressRange> FreeRamRanges(const ChipModel& chip);
// Shared RAM reachable from every bank (SHAREBANK, not protected).
std::vector<AddressRange> SharedRam(const ChipModel& chip);
// Program memory pages (CODEPAGE, not protected) and the words they hold together.
std::vector<AddressRange> ProgramPages(const ChipModel& chip);
int ProgramMemoryWords(const ChipModel& chip);

// ---- the two 14-bit cores --------------------------------------------------------------

// The enhanced core (16F1xxx, 12F1xxx): 32 banks chosen by BSR (movlb), the core
// registers in every bank, FSR0/FSR1 over the whole of RAM, a 16-level stack.
bool IsEnhancedCore(const ChipModel& chip);
// The enhanced core saves W, STATUS, BSR, FSRs and PCLATH itself on an interrupt.
bool HasAutomaticContextSave(const ChipModel& chip);
int BankCount(const ChipModel& chip);   // 32 on the enhanced core, else 4
int StackDepth(const ChipModel& chip);  // 16 on the enhanced core, else 8
// The address of the first byte of the bank that holds the address (H'80' apart).
int BankBase(const ChipModel& chip, int address);
// The core registers that answer at the same offset in every bank: INDF, PCL, STATUS,
// FSR, PCLATH, INTCON; on the enhanced core H'00' to H'0B' (INDF0 to INTCON, BSR, WREG).
bool IsCoreRegisterOffset(const ChipModel& chip, int address);
// Shared RAM reachable from every bank without bank selection: the enhanced core's
// common RAM H'70'-H'7F' (and its mirrors in the other banks).
bool IsCommonRam(const ChipModel& chip, int address);
// Where the enhanced core's linear view of the general-purpose RAM begins.
constexpr int kLinearMemoryBase = 0x2000;
// The registers of indirect access: FSR and INDF, or the enhanced core's FSR0L, FSR0H
// and INDF0. IndirectHigh is "" on the classic core, which selects the upper half of
// RAM with STATUS IRP instead.
std::string IndirectAddressRegister(const ChipModel& chip);
std::string IndirectAddressHigh(const ChipModel& chip);
std::string IndirectDataRegister(const ChipModel& chip);
// The words gpasm writes for a banksel: movlb on the enhanced core; bcf/bsf of RP0
// (and RP1 on a chip with more than two banks) on the classic core.
int BankselWords(const ChipModel& chip, int maxRam);

// Every configuration option of the chip, in file order, without "_".
std::vector<std::string> ConfigOptionNames(const ChipModel& chip);
// The option of the chip spelt as name without regard to letter case and leading "_",
// in the chip's spelling; "" when the chip has none such.
std::string FindConfigOption(const ChipModel& chip, const std::string& name);
// The index into configWords of the word that holds the option; -1 when none does.
int ConfigWordOf(const ChipModel& chip, const std::string& option);
// The setting of that kind, or nullptr; its options.
const ConfigSetting* FindSetting(const ChipModel& chip, SettingKind kind);
std::vector<std::string> SettingOptions(const ChipModel& chip, SettingKind kind);

// The option that turns the setting off (WDT_OFF, else WDTE_OFF, WDTEN_OFF, ...), "" when none.
std::string OffOption(const ChipModel& chip, SettingKind kind);
// The oscillator chosen when the program names none: HS for a crystal where the chip
// has it; on a chip without crystal settings, the internal oscillator with its pins as
// I/O for a clock of at most 4 MHz, else an external clock where there is one.
std::string DefaultOscillator(const ChipModel& chip, double mhz);

}  // namespace kestrel
