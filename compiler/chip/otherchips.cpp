#include "compiler/chip/otherchips.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include <unistd.h>

#include "compiler/chip/memorymap.h"
#include "compiler/driver/files.h"
#include "compiler/driver/outputcheck.h"
#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// Whether the text holds the word (both upper case) with no name character beside it.
bool ContainsWord(const std::string& text, const std::string& word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || !ContinuesWord(text[at - 1])) && (end == text.size() || !ContinuesWord(text[end])))
      return true;
  }
  return false;
}

// The text of the file from its start up to the first line that holds `until` after
// the line that holds `from`, read in small pieces so that little more is read; the
// whole file when those lines are not found.
std::string ReadUpTo(std::FILE* file, const char* from, const char* until) {
  std::string text;
  char piece[4096];
  size_t start = std::string::npos, searched = 0;
  for (;;) {
    const size_t got = std::fread(piece, 1, sizeof piece, file);
    text.append(piece, got);
    if (start == std::string::npos) start = text.find(from);
    if (start != std::string::npos) {
      const size_t end = text.find(until, std::max(start, searched));
      if (end != std::string::npos) return text.substr(0, end);
      searched = text.size() > 8 ? text.size() - 8 : 0;
    }
    if (got < sizeof piece) return text;
  }
}

// The names of one include file's "Register Files" section, upper case; empty when the
// file is not that of a 14-bit chip. The section ends at the first bit section; the
// file is read only as far as that, and not beyond the first register when that does
// not lie at H'0000' (a PIC18).
std::vector<std::string> MidRangeHeaderRegisters(const std::string& path) {
  std::vector<std::string> names;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return names;
  const std::string text = ReadUpTo(file, "Register Files", " Bits");
  std::fclose(file);
  size_t at = text.find("Register Files");
  bool midRange = false;
  while (at != std::string::npos && at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == ';' || line[0] == '\r') continue;
    const size_t nameEnd = line.find_first_of(" \t");
    const size_t address = line.find("H'");
    if (nameEnd == std::string_view::npos || address == std::string_view::npos) continue;
    const std::string_view value = line.substr(address, 7);
    if (names.empty() && value != "H'0000'") return {};
    names.push_back(UCase(std::string(line.substr(0, nameEnd))));
    if (value == "H'000A'" && names.back() == "PCLATH") midRange = true;
  }
  if (!midRange) names.clear();
  return names;
}

// ---- the cache file ----------------------------------------------------------------------
// Reading some 700 include files takes longer than compiling a small program, so the
// union is kept in a file of the user's cache folder, valid while the folders' times
// of change are those it was read at (installing or removing a header changes them).

std::string CacheFilePath() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (cache != nullptr && *cache != '\0') return JoinPath(JoinPath(cache, "kestrel"), "midrange-registers.txt");
  if (home != nullptr && *home != '\0') return JoinPath(JoinPath(JoinPath(home, ".cache"), "kestrel"), "midrange-registers.txt");
  return "";
}

// The folders with the times they last changed, as the cache file's first line.
std::string CacheKey(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  std::string key = "kestrel midrange registers 1";
  for (const std::string& folder : folders) {
    std::error_code ec;
    const auto changed = fs::last_write_time(folder, ec);
    key += "|" + folder + " " + std::to_string(ec ? 0 : changed.time_since_epoch().count());
  }
  return key;
}

bool ReadCacheFile(const std::string& path, const std::string& key, std::set<std::string>& names) {
  std::vector<std::string> lines;
  if (path.empty() || !ReadTextLines(path, lines) || lines.empty() || lines[0] != key) return false;
  names.insert(lines.begin() + 1, lines.end());
  return true;
}

// Written under another name first and renamed, so that a compilation running at the
// same time reads the old file or the new one, never half of one. Failing to write it
// only means reading the headers again next time.
void WriteCacheFile(const std::string& path, const std::string& key, const std::set<std::string>& names) {
  namespace fs = std::filesystem;
  if (path.empty()) return;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  const std::string partial = path + "." + std::to_string(getpid());
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (file == nullptr) return;
  bool written = std::fprintf(file, "%s\n", key.c_str()) > 0;
  for (const std::string& name : names) written = written && std::fprintf(file, "%s\n", name.c_str()) > 0;
  written = std::fclose(file) == 0 && written;
  if (written) fs::rename(partial, path, ec);
  if (!written || ec) fs::remove(partial, ec);
}

}  // namespace

const std::set<std::string>& MidRangeRegisterNames(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  static std::map<std::vector<std::string>, std::set<std::string>> cache;
  auto known = cache.find(folders);
  if (known != cache.end()) return known->second;
  std::set<std::string>& names = cache[folders];
  const std::string cacheFile = CacheFilePath(), key = CacheKey(folders);
  if (ReadCacheFile(cacheFile, key, names)) return names;
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string file = LCase(entry.path().filename().string());
      if (file.size() < 5 || file[0] != 'p' || LCase(entry.path().extension().string()) != ".inc") continue;
      for (const std::string& name : MidRangeHeaderRegisters(entry.path().string())) names.insert(name);
    }
  }
  if (!names.empty()) WriteCacheFile(cacheFile, key, names);
  return names;
}

std::vector<std::string> ChipHeaderFolders(const CompilerState& s) {
  namespace fs = std::filesystem;
  std::vector<std::string> folders;
  for (const std::string& place : ChipHeaderPlaces(s)) {
    const std::string folder = fs::path(place).parent_path().string();
    if (!DirectoryExists(folder)) continue;
    const std::string resolved = ResolvePath(folder);
    if (std::find(folders.begin(), folders.end(), resolved) == folders.end()) folders.push_back(resolved);
  }
  return folders;
}

namespace {

// The register names of the chip's own header, upper case.
std::set<std::string> OwnRegisterNames(const CompilerState& s) {
  std::set<std::string> own;
  for (int r = 1; r <= s.ChipRegisterCount; r++) own.insert(UCase(s.ChipRegisters(r, 1)));
  return own;
}

bool NamesOtherChipsRegister(const std::set<std::string>& own, const std::set<std::string>& others,
                             const std::string& name) {
  const std::string upper = UCase(name);
  return !own.count(upper) && others.count(upper) > 0;
}

}  // namespace

bool IsRegisterOfOtherChip(const CompilerState& s, const std::string& name) {
  if (s.ChipRegisterCount == 0) return false;
  return NamesOtherChipsRegister(OwnRegisterNames(s), MidRangeRegisterNames(ChipHeaderFolders(s)), name);
}

void ReportMissingRegister(CompilerState& s, const std::string& name, const std::string& statement) {
  AddError(s, "The " + s.ChipName + " has no register " + UCase(name) +
         (statement.empty() ? "" : " (" + statement + ")"));
}

void RefuseRegistersOfOtherChips(CompilerState& s) {
  if (s.ChipRegisterCount == 0) return;
  // Both name sets are built once: a program may have thousands of variables.
  const std::set<std::string> own = OwnRegisterNames(s);
  const std::set<std::string>& others = MidRangeRegisterNames(ChipHeaderFolders(s));
  std::set<std::string> refused;
  for (const Variable& v : s.Variables) {
    // A declared variable (DIM) is the program's own, whatever its name.
    if (!s.Variables.IsDeclared(v.name) && NamesOtherChipsRegister(own, others, v.name)) refused.insert(UCase(v.name));
  }
  if (refused.empty()) return;
  std::map<std::string, LineOrigin> first;
  for (int i = 1; i <= s.ProgramLineCount && first.size() < refused.size(); i++) {
    const std::string upper = UCase(s.ProgramLines[i]);
    if (!upper.empty() && upper[0] == ';') continue;  // a rejected line, reported already
    for (const std::string& name : refused)
      if (!first.count(name) && ContainsWord(upper, name)) first[name] = s.ProgramLines.OriginAt(i);
  }
  for (const std::string& name : refused) {
    s.CurrentOrigin = first.count(name) ? first[name] : LineOrigin{};
    ReportMissingRegister(s, name, SourceTextAt(s, s.CurrentOrigin));
  }
  s.CurrentOrigin = LineOrigin{};
}

}  // namespace kestrel
