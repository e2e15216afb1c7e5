// Finds the chip's include file and linker script, reads the chip model from them and
// fills the compiler's register table, memory map and list of RAM addresses that may
// hold variables.
#include "compiler/chip/memorymap.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <numeric>
#include <system_error>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

constexpr int kBankSize = 0x80;

bool SameFolder(const std::string& a, const std::string& b) {
  return ResolvePath(a) == ResolvePath(b);
}

// Where MPLAB X puts Microchip's assembler headers on this host: the newest installed
// version's mpasmx folder, or the folder of a stand-alone installation.
std::string MicrochipHeaderFolder() {
  namespace fs = std::filesystem;
  const std::string mplab = ResolvePath("/opt/microchip/mplabx");
  std::vector<std::string> found;
  std::error_code ec;
  if (DirectoryExists(mplab)) {
    for (const auto& entry : fs::directory_iterator(mplab, ec)) {
      std::string candidate = ResolvePath(JoinPath(entry.path().string(), "mpasmx"));
      if (DirectoryExists(candidate)) found.push_back(candidate);
    }
  }
  if (found.empty()) return "/opt/microchip/mpasmx";
  return *std::max_element(found.begin(), found.end());
}

// ---- finding the file ------------------------------------------------------------------

// The number of single-character insertions, deletions and replacements that turn a into b.
int EditDistance(const std::string& a, const std::string& b) {
  std::vector<int> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (size_t i = 1; i <= a.size(); i++) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); j++) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The chips that have an include file in the folders of the places searched, as #CHIP
// names them (p16f84.inc is the 16F84, rf675f.inc the RF675F), with the file; the first
// place that holds a chip's file counts.
std::map<std::string, std::string> KnownChipNames(const std::vector<std::string>& places) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> names;
  for (const std::string& place : places) {
    std::error_code ec;
    const fs::path folder = fs::path(place).parent_path();
    if (!fs::is_directory(folder, ec)) continue;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (LCase(entry.path().extension().string()) != ".inc") continue;
      const std::string stem = UCase(entry.path().stem().string());
      if (stem.size() > 1 && stem[0] == 'P' && std::isdigit(static_cast<unsigned char>(stem[1])))
        names.emplace(stem.substr(1), entry.path().string());
      else if (Left(stem, 2) == "RF") names.emplace(stem, entry.path().string());
    }
  }
  return names;
}

// Whether the include file is that of a classic mid-range chip, which the compiler
// writes code for.
bool IsMidRangeHeader(const std::string& path) {
  std::vector<std::string> header;
  return ReadTextLines(path, header) && ParseChipModel(header, {}).core == ChipCore::MidRange;
}

// Up to three supported chips whose names are closest to the name (at most three edits
// away), closest first.
std::vector<std::string> NearestChipNames(const std::string& name, const std::map<std::string, std::string>& known) {
  constexpr int kMostEdits = 3;
  constexpr size_t kMostNames = 3;
  std::vector<std::pair<int, std::string>> near;
  for (const auto& [candidate, path] : known) {
    const int distance = EditDistance(UCase(name), candidate);
    if (distance <= kMostEdits && IsMidRangeHeader(path)) near.emplace_back(distance, candidate);
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (size_t i = 0; i < near.size() && i < kMostNames; i++) names.push_back(near[i].second);
  return names;
}

// "A", "A or B", "A, B or C".
std::string Alternatives(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); i++) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

// A chip without an include file: its name, the file looked for and the known chips
// whose names are closest.
void ReportUnknownChip(CompilerState& s, const std::vector<std::string>& places) {
  const std::string file = std::filesystem::path(places.back()).filename().string();
  const std::map<std::string, std::string> known = KnownChipNames(places);
  const std::vector<std::string> nearest = NearestChipNames(s.ChipName, known);
  std::string hint;
  if (known.empty()) hint = " (nor any other chip's: is gputils installed?)";
  else if (!nearest.empty()) hint = "; did you mean " + Alternatives(nearest) + "?";
  s.CurrentOrigin = s.ChipOrigin;
  AddError(s, "Unknown chip " + s.ChipName + ": no include file " + file + " was found" + hint);
  s.SeriousError = 1;
}

// Tries the places in order, printing each path in verbose mode; returns the path found
// or "" after reporting that there is none.
std::string FindChipHeader(CompilerState& s) {
  const std::vector<std::string> places = ChipHeaderPlaces(s);
  for (size_t i = 0; i < places.size(); i++) {
    if (s.Verbose) {
      if (i == 0) {
        s.console.Print("               " + places[i]);
      } else {
        s.console.PrintLine(" - not found");
        s.console.PrintLine("               " + places[i]);
      }
    }
    if (FileExists(places[i])) {
      if (s.Verbose) s.console.EndLine();
      return ResolvePath(places[i]);
    }
  }
  s.console.PrintLine(" - not found, program cannot be compiled");
  ReportUnknownChip(s, places);
  return "";
}

// ---- the model's facts in the compiler's tables -------------------------------------------

void SizeMemoryMap(CompilerState& s, const ChipModel& chip) {
  if (chip.maxRam < 0) AddError(s, "Chip definition file gives an impossible RAM size: " + Trim(chip.maxRamText));
  s.MaxRAM = std::max(chip.maxRam, 0);
  s.MemoryMap.Resize(s.MaxRAM + 1);
}

// Addresses outside the map (above __MAXRAM) are not RAM of this chip: nothing to mark.
void MarkUsed(CompilerState& s, long long address) {
  if (address >= 0 && address <= s.MaxRAM) s.MemoryMap[static_cast<int>(address)] = 1;
}

void MarkRange(CompilerState& s, long long first, long long last) {
  if (first < 0 || last < 0) return;
  first = std::max<long long>(first, 0);
  last = std::min<long long>(last, s.MaxRAM);
  for (long long a = first; a <= last; a++) MarkUsed(s, a);
}

void TakeRegisters(CompilerState& s, const ChipModel& chip) {
  for (const ChipRegister& r : chip.registers) {
    MarkUsed(s, r.address);
    // A nameless row would match every line in the searches for register names.
    if (r.name.empty()) continue;
    s.ChipRegisterCount++;
    s.ChipRegisters(s.ChipRegisterCount, 1) = r.name;
    s.ChipRegisters(s.ChipRegisterCount, 2) = r.addressText;
  }
}

void MarkBadRam(CompilerState& s, const ChipModel& chip) {
  for (const AddressRange& bad : chip.badRam) {
    if (bad.first == bad.last) MarkUsed(s, bad.first);
    else MarkRange(s, bad.first, bad.last);
  }
}

// ---- registers at the start of every bank, shared RAM, the free list --------------------

// The register block at the start of bank 0 is taken to be as long at the start of every
// bank.
void MarkRegisterBlocks(CompilerState& s) {
  s.SFRTop = 0;
  for (int a = 1; a <= s.MaxRAM; a++) {
    if (s.MemoryMap[a] == 0) {
      s.SFRTop = a - 1;
      break;
    }
  }
  for (int bank = 0; bank < BankCount(s.Chip); bank++)
    MarkRange(s, bank * kBankSize, bank * kBankSize + s.SFRTop);
}

// On the classic 16-series the top 16 bytes of banks 1 to 3 are the same bytes as bank
// 0's; on the enhanced core H'70'-H'7F' of every bank are those of bank 0.
void MarkSharedRamMirrors(CompilerState& s) {
  if (IsEnhancedCore(s.Chip)) {
    for (int bank = 1; bank < BankCount(s.Chip); bank++)
      MarkRange(s, bank * kBankSize + 0x70, bank * kBankSize + 0x7F);
    return;
  }
  if (Left(s.ChipName, 2) != "16") return;
  for (int bank = 0; bank < BankCount(s.Chip); bank++)
    MarkRange(s, bank * kBankSize + 0xF0, bank * kBankSize + 0xFF);
}

// The free addresses ascending, then the late ones ascending (marked free already), up
// to the #RAM limit.
void ListFreeAddresses(CompilerState& s, const std::vector<int>& late) {
  s.VariableAddresses.Clear();
  std::vector<int> order;
  for (int a = 1; a <= s.MaxRAM; a++)
    if (s.MemoryMap[a] == 0 && std::find(late.begin(), late.end(), a) == late.end()) order.push_back(a);
  order.insert(order.end(), late.begin(), late.end());
  int count = 0;
  for (int a : order) {
    count++;
    s.VariableAddresses[count] = a;
    if (count == s.RAMLimit) break;
  }
  s.FreeRamCount = count;
  s.LateRamCount = std::max(0, count - static_cast<int>(order.size() - late.size()));
}

// The linker script's protected shared banks are mirrors of shared RAM.
void MarkLinkerScriptMirrors(CompilerState& s, const ChipModel& chip) {
  for (const ScriptRange& share : chip.sharedBanks)
    if (share.isProtected) MarkRange(s, share.range.first, share.range.last);
}

// RAM that the linker script gives no free bank for holds no variable: the 16C84's bank
// 1 mirror of bank 0, the 16C745's dual-port USB RAM.
void MarkOutsideLinkerScriptRam(CompilerState& s, const ChipModel& chip) {
  const bool hasBanks = std::any_of(chip.dataBanks.begin(), chip.dataBanks.end(),
                                    [](const ScriptRange& bank) { return !bank.isProtected; });
  if (!hasBanks) return;
  std::vector<bool> free(s.MaxRAM + 1, false);
  for (const AddressRange& r : FreeRamRanges(chip))
    for (int a = std::max(r.first, 0); a <= std::min(r.last, s.MaxRAM); a++) free[a] = true;
  for (int a = 0; a <= s.MaxRAM; a++)
    if (!free[a]) MarkUsed(s, a);
}

// The free RAM of the linker script's banks that the rules above leave out, ascending:
// H'110'-H'11F' and H'190'-H'19F' of a four-bank chip, whose register blocks in banks 2
// and 3 are shorter than bank 0's, and H'F0'-H'FF' of a chip without shared RAM (the
// 16F73, 16C74), where those bytes are bank 1's own. It is marked free and used after
// all other RAM, so that the variables of a program that fits without it keep their
// addresses.
std::vector<int> FreeLateRam(CompilerState& s, const ChipModel& chip) {
  std::vector<int> late;
  for (const AddressRange& r : FreeRamRanges(chip))
    for (int a = std::max(r.first, 1); a <= std::min(r.last, s.MaxRAM); a++)
      if (s.MemoryMap[a] != 0) late.push_back(a);
  for (int a : late) s.MemoryMap[a] = 0;
  return late;
}

}  // namespace

// ---- public -----------------------------------------------------------------------------

std::vector<std::string> ChipHeaderPlaces(const CompilerState& s) {
  // gputils names the include files of the rfPIC chips without the "p" (rf675f.inc).
  const bool digitFirst = !s.ChipName.empty() && s.ChipName[0] >= '0' && s.ChipName[0] <= '9';
  const std::string file = (digitFirst ? "P" : "") + s.ChipName + ".inc";
  std::vector<std::string> places;
  if (!s.CompilerDir.empty()) places.push_back(JoinPath(JoinPath(s.CompilerDir, "MPASM"), file));
  if (!s.DataDir.empty() && (s.CompilerDir.empty() || !SameFolder(s.DataDir, s.CompilerDir)))
    places.push_back(JoinPath(JoinPath(s.DataDir, "MPASM"), file));
  places.push_back(JoinPath(MicrochipHeaderFolder(), file));
  places.push_back(JoinPath("/usr/share/gputils/header", file));
  places.push_back(JoinPath("/usr/local/share/gputils/header", file));
  return places;
}

std::string FindLinkerScript(const std::string& headerPath, const std::string& chipName) {
  namespace fs = std::filesystem;
  fs::path header(headerPath);
  std::string folder = header.parent_path().string();
  std::string parent = header.parent_path().parent_path().string();
  const std::vector<std::string> folders = {
      JoinPath(folder, "LKR"), JoinPath(parent, "lkr"), "/usr/share/gputils/lkr",
      "/usr/local/share/gputils/lkr"};
  const std::string chip = LCase(chipName);
  for (const std::string& dir : folders) {
    for (const std::string& name : {chip + "_g.lkr", chip + ".lkr"}) {
      std::string path = JoinPath(dir, name);
      if (FileExists(path)) return ResolvePath(path);
    }
  }
  return "";
}

void ReadChipModel(CompilerState& s, const std::vector<std::string>& header,
                   const std::vector<std::string>& linkerScript) {
  s.Chip = ParseChipModel(header, linkerScript);
  s.ChipRegisterCount = 0;
  s.ChipRegisters.Clear();
  SizeMemoryMap(s, s.Chip);
  TakeRegisters(s, s.Chip);
  MarkBadRam(s, s.Chip);
  MarkRegisterBlocks(s);
  MarkSharedRamMirrors(s);
  MarkLinkerScriptMirrors(s, s.Chip);
  MarkOutsideLinkerScriptRam(s, s.Chip);
  ListFreeAddresses(s, FreeLateRam(s, s.Chip));
}

namespace {

// The compiler writes code for the classic 14-bit core only. The baseline chips
// (PIC10F200, PIC12F508, PIC16F57, ...) have a 12-bit core without PCLATH, interrupts,
// retfie and other instructions; the enhanced 14-bit core (16F1xxx, 12F1xxx) chooses
// banks through BSR; the PIC18 has a 16-bit core. The error names the #CHIP line.
void ReportUnsupportedCore(CompilerState& s) {
  std::string core;
  if (s.Chip.core == ChipCore::Baseline) core = "the 12-bit baseline core (no PCLATH)";
  else if (s.Chip.core == ChipCore::Pic18) core = "the 16-bit core of the PIC18 family";
  else return;
  s.CurrentOrigin = s.ChipOrigin;
  AddError(s, "The " + s.ChipName + " is not supported: it has " + core +
                  ", and the compiler writes code for the 14-bit core of the mid-range PIC12 and PIC16 chips");
  s.SeriousError = 1;
}

// A program must name its chip: without #CHIP there is no include file to read. A
// #CHIP line with nothing before its comma is named.
void ReportMissingChip(CompilerState& s) {
  s.SeriousError = 1;
  if (s.ChipOrigin.Known()) {
    s.CurrentOrigin = s.ChipOrigin;
    AddError(s, "#CHIP names no chip: write the chip and its clock, as in #chip 16F84, 4");
    return;
  }
  const std::string& written = s.SourceFiles(1, 3);
  const std::string file = !written.empty() ? written : !s.SourceFiles(1, 1).empty() ? s.SourceFiles(1, 1) : s.SourceFile;
  AddError(s, "No #CHIP line in " + file + ": the program must name its chip, as in #chip 16F84, 4");
}

}  // namespace

void BuildMemoryMap(CompilerState& s) {
  s.ChipRegisterCount = 0;
  if (s.ChipName.empty()) {
    ReportMissingChip(s);
    return;
  }
  VerboseStep(s, "Finding and reading chip header file ...");
  const std::string path = FindChipHeader(s);
  if (path.empty()) return;
  std::vector<std::string> header;
  if (!ReadTextLines(path, header)) {
    AddError(s, "Chip definition file could not be read: " + path);
    s.SeriousError = 1;
    return;
  }
  std::vector<std::string> linkerScript;
  const std::string script = FindLinkerScript(path, s.ChipName);
  if (!script.empty()) ReadTextLines(script, linkerScript);
  ReadChipModel(s, header, linkerScript);
  s.Chip.headerPath = path;
  s.Chip.linkerScriptPath = script;
  ReportUnsupportedCore(s);
}

}  // namespace kestrel
