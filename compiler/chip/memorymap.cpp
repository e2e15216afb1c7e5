// Reads the chip's include file: register names and addresses, configuration bit
// names, the highest RAM address and unimplemented RAM, and from them the list of RAM
// addresses that may hold variables.
#include "compiler/chip/memorymap.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// The start addresses of the four banks of a mid-range PIC.
constexpr int kBankBases[] = {0x000, 0x080, 0x100, 0x180};
// A larger __MAXRAM than this cannot belong to a mid-range PIC; reading it as such
// would only build a huge map of nothing.
constexpr int kLargestMaxRam = 0x7FFF;

// Reads hexadecimal digits, ignoring blanks and tabs, up to the first other character: "00CF"
// and " 0 0CF" are 207; text that does not begin with a digit reads 0. Values too large
// for an address read as -1.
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

// Deletes the first occurrence of find (exact case), when there is one.
void DeleteFirst(std::string& text, const std::string& find) {
  size_t at = text.find(find);
  if (at != std::string::npos) text.erase(at, find.size());
}

// "H'0050'" -> 80: the first "H'" and the first "'" are removed and the rest read.
long long ReadQuotedHex(std::string text) {
  DeleteFirst(text, "H'");
  DeleteFirst(text, "'");
  return ReadHex(LTrim(text));
}

std::string ReplaceTabs(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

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
  AddError(s, "Chip definition files could not be found!");
  s.SeriousError = 1;
  return "";
}

// ---- the four readings of the file ------------------------------------------------------

// The options of one setting stand together, one block of EQU lines; the oscillator's
// block is the one in which a name holds "OSC" (FOSC_XT, XT_OSC), and every name in it
// chooses an oscillator (INTRC_IO and EXTCLK of the PIC16F88 too).
void KeepOscillatorBlock(CompilerState& s, const std::vector<std::string>& block) {
  bool oscillator = false;
  for (const std::string& name : block)
    if (Contains(name, "OSC")) oscillator = true;
  if (!oscillator) return;
  for (const std::string& name : block) s.OscillatorConfigNames[++s.OscillatorConfigCount] = name;
}

void ReadConfigBitNames(CompilerState& s, const std::vector<std::string>& lines) {
  bool inConfigSection = false;
  std::vector<std::string> block;
  for (const std::string& raw : lines) {
    if (Contains(raw, "Bits")) inConfigSection = false;
    if (Contains(raw, "Configuration Bits")) inConfigSection = true;
    if (!inConfigSection || !Contains(raw, " EQU ")) {
      KeepOscillatorBlock(s, block);
      block.clear();
      continue;
    }
    std::string line = Trim(ReplaceTabs(raw));
    std::string name = Left(line, InStr(line, " EQU") - 1);
    if (Left(name, 1) == "_") name = Mid(name, 2);
    s.ConfigBitCount++;
    s.ConfigBitNames[s.ConfigBitCount] = name;
    block.push_back(UCase(Trim(name)));
  }
  KeepOscillatorBlock(s, block);
}

// The value text of a __MAXRAM line is what follows its first blank; a file without
// such a line is read from its last line instead.
void ReadMaxRam(CompilerState& s, const std::vector<std::string>& lines) {
  std::string valueText = lines.empty() ? "" : lines.back();
  for (const std::string& raw : lines) {
    std::string line = Trim(raw);
    if (Left(line, 8) == "__MAXRAM") {
      line = ReplaceTabs(line);
      int blank = InStr(line, " ");
      valueText = blank > 0 ? Mid(line, blank + 1) : "";
      break;
    }
  }
  long long value = ReadQuotedHex(valueText);
  if (value < 0 || value > kLargestMaxRam) {
    AddError(s, "Chip definition file gives an impossible RAM size: " + Trim(valueText));
    value = 0;
  }
  s.MaxRAM = static_cast<int>(value);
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

void ReadRegisters(CompilerState& s, const std::vector<std::string>& lines) {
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
    std::string name = Left(line, InStr(line, " ") - 1);
    MarkUsed(s, ReadHex(address));
    // A nameless row would match every line in the searches for register names.
    if (name.empty()) continue;
    s.ChipRegisterCount++;
    s.ChipRegisters(s.ChipRegisterCount, 1) = name;
    s.ChipRegisters(s.ChipRegisterCount, 2) = address;
  }
}

void MarkBadRamItem(CompilerState& s, const std::string& item) {
  if (!Contains(item, "-")) {
    MarkUsed(s, ReadQuotedHex(item));
    return;
  }
  std::string range = item;
  range.erase(std::remove(range.begin(), range.end(), ' '), range.end());
  int dash = InStr(range, "-");
  MarkRange(s, ReadQuotedHex(Left(range, dash - 1)), ReadQuotedHex(Mid(range, dash + 1)));
}

void ReadBadRam(CompilerState& s, const std::vector<std::string>& lines) {
  for (const std::string& raw : lines) {
    std::string line = Trim(raw);
    if (Left(line, 8) != "__BADRAM") continue;
    std::string rest = Mid(line, 9);
    // Each item shortens the rest, so this ends after as many items as there are commas.
    while (true) {
      int comma = InStr(rest, ",");
      if (comma == 0) {
        MarkBadRamItem(s, rest);
        break;
      }
      MarkBadRamItem(s, RTrim(Left(rest, comma - 1)));
      rest = LTrim(Mid(rest, comma + 1));
    }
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
  for (int base : kBankBases) MarkRange(s, base, base + s.SFRTop);
}

// On the 16-series the top 16 bytes of banks 1 to 3 are the same bytes as bank 0's.
void MarkSharedRamMirrors(CompilerState& s) {
  if (Left(s.ChipName, 2) != "16") return;
  for (int base : kBankBases) MarkRange(s, base + 0xF0, base + 0xFF);
}

void ListFreeAddresses(CompilerState& s) {
  s.VariableAddresses.Clear();
  int count = 0;
  for (int a = 1; a <= s.MaxRAM; a++) {
    if (s.MemoryMap[a] != 0) continue;
    count++;
    s.VariableAddresses[count] = a;
    if (count == s.RAMLimit) break;
  }
  s.FreeRamCount = count;
}

// A number of a linker script: "0x8C" or decimal.
long long ReadScriptNumber(const std::string& text) {
  if (text.empty()) return -1;
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 0);
  return end == text.c_str() ? -1 : value;
}

}  // namespace

// ---- public -----------------------------------------------------------------------------

std::vector<std::string> ChipHeaderPlaces(const CompilerState& s) {
  const std::string file = "P" + s.ChipName + ".inc";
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

void MarkLinkerScriptMirrors(CompilerState& s, const std::vector<std::string>& linkerScript) {
  for (std::string line : linkerScript) {
    size_t comment = line.find("//");
    if (comment != std::string::npos) line.erase(comment);
    std::string upper = UCase(ReplaceTabs(line));
    std::vector<std::string> words;
    size_t pos = 0;
    while (pos < upper.size()) {
      size_t start = upper.find_first_not_of(' ', pos);
      if (start == std::string::npos) break;
      size_t end = upper.find(' ', start);
      if (end == std::string::npos) end = upper.size();
      words.push_back(upper.substr(start, end - start));
      pos = end;
    }
    if (words.empty() || words[0] != "SHAREBANK") continue;
    if (std::find(words.begin(), words.end(), "PROTECTED") == words.end()) continue;
    long long first = -1, last = -1;
    for (const std::string& w : words) {
      if (Left(w, 6) == "START=") first = ReadScriptNumber(Mid(w, 7));
      if (Left(w, 4) == "END=") last = ReadScriptNumber(Mid(w, 5));
    }
    if (first >= 0 && last >= first) MarkRange(s, first, last);
  }
}

void ReadChipModel(CompilerState& s, const std::vector<std::string>& header,
                   const std::vector<std::string>& linkerScript) {
  s.ChipRegisterCount = 0;
  s.ChipRegisters.Clear();
  s.ConfigBitCount = 0;
  s.ConfigBitNames.Clear();
  s.OscillatorConfigCount = 0;
  s.OscillatorConfigNames.Clear();
  ReadConfigBitNames(s, header);
  ReadMaxRam(s, header);
  ReadRegisters(s, header);
  ReadBadRam(s, header);
  MarkRegisterBlocks(s);
  MarkSharedRamMirrors(s);
  MarkLinkerScriptMirrors(s, linkerScript);
  ListFreeAddresses(s);
}

void BuildMemoryMap(CompilerState& s) {
  s.ChipRegisterCount = 0;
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
}

}  // namespace kestrel
