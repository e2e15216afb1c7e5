#include "compiler/frontend/sourcefiles.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "compiler/driver/files.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/lexer.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

// A key that is equal for two spellings of the same file: absolute, normalised and
// upper-cased, since names are matched without regard to letter case.
std::string PathKey(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(NativeSeparators(path));
  fs::path absolute = fs::absolute(p, ec);
  if (ec) absolute = p;
  return UCase(absolute.lexically_normal().string());
}

bool IsListed(const CompilerState& s, const std::string& path) {
  const std::string key = PathKey(path);
  for (int row = 1; row <= s.SourceFileCount; row++)
    if (PathKey(SourceFileOpenPath(s, row)) == key) return true;
  return false;
}

void AddSourceFile(CompilerState& s, const std::string& path, const std::string& written) {
  s.SourceFileCount++;
  s.SourceFiles(s.SourceFileCount, 1) = path;
  if (s.LibraryFileRows.size() > static_cast<size_t>(s.SourceFileCount)) s.LibraryFileRows[s.SourceFileCount] = -1;
  s.SourceFiles(s.SourceFileCount, 3) = written;
  s.IncludedAt.resize(s.SourceFileCount + 1);
  s.IncludedAt[s.SourceFileCount] = s.CurrentOrigin;
}

// The file name of an #INCLUDE line as written: between its quotes or its < and >.
std::string WrittenIncludeName(const std::string& line) {
  size_t open = line.find_first_of("\"<");
  if (open == std::string::npos) return Trim(line.substr(std::min(line.size(), size_t{8})));
  size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
  return line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

std::string IncludeDir(const CompilerState& s) { return JoinPath(LibraryDataDir(s), "include"); }

// The first -I folder that holds name, else fallback (the folder the #INCLUDE form
// names first, where a missing file is then reported).
std::string SearchIncludeDirs(const CompilerState& s, const std::string& name, const std::string& fallback) {
  if (FileExists(fallback)) return fallback;
  for (const std::string& dir : s.IncludeDirs)
    if (FileExists(JoinPath(dir, name))) return JoinPath(dir, name);
  return fallback;
}

// The file an #INCLUDE line (trimmed, upper case) names; false with a message when its
// name is not closed.
bool IncludedPath(CompilerState& s, const std::string& line, std::string& path) {
  int quote = InStr(line, "\"");
  std::string text = line;
  if (quote > 0) {
    int close = InStr(line, "\"", quote + 1);
    if (close == 0) {
      AddError(s, "Missing closing \" in " + line);
      return false;
    }
    text = line.substr(quote, close - quote - 1);
    path = SearchIncludeDirs(s, text, JoinPath(s.SourceDir, text));
  }
  int open = InStr(text, "<");
  if (open > 0) {
    int close = InStr(text, ">", open + 1);
    if (close == 0) {
      AddError(s, "Missing closing > in " + line);
      return false;
    }
    const std::string name = text.substr(open, close - open - 1);
    path = SearchIncludeDirs(s, name, JoinPath(IncludeDir(s), name));
    return true;
  }
  // Neither form: the line itself stands for the path and is reported as missing.
  if (quote == 0) path = line;
  return true;
}

void ScanForIncludes(CompilerState& s, int row) {
  const std::string path = s.SourceFiles(row, 1);
  if (s.Verbose) s.console.Print("          " + path);
  std::vector<std::string> lines;
  if (!FileExists(SourceFileOpenPath(s, row)) || !ReadTextLines(SourceFileOpenPath(s, row), lines)) {
    if (s.Verbose) s.console.PrintLine(": NOT FOUND!");
    else s.console.PrintLine("Cannot read " + path);
    // The program is incomplete without it: the run must not end as a success. The
    // error names the #INCLUDE line.
    if (row < static_cast<int>(s.IncludedAt.size())) s.CurrentOrigin = s.IncludedAt[row];
    AddError(s, "Cannot read " + path);
    s.CurrentOrigin = {};
    return;
  }
  for (size_t n = 0; n < lines.size(); n++) {
    std::string written = lines[n];
    for (char& c : written)
      if (c == '\t') c = ' ';
    written = Trim(written);
    const std::string line = UCase(written);
    // The directive as a whole word, as loading drops it ("#INCLUDED = 1" is no #INCLUDE).
    if (!BeginsWithWords(LexLine(line), line, {"#INCLUDE"}, false)) continue;
    s.CurrentOrigin = LineOrigin{row, static_cast<int>(n + 1)};
    std::string included;
    if (IncludedPath(s, line, included) && !IsListed(s, included))
      AddSourceFile(s, included, WrittenIncludeName(written));
  }
  s.CurrentOrigin = {};
  if (s.Verbose) s.console.PrintLine(": found");
}

void AddLibraryFiles(CompilerState& s) {
  const std::string listPath = JoinPath(IncludeDir(s), "lowlevel.dat");
  std::vector<std::string> lines;
  if (!FileExists(listPath) || !ReadTextLines(listPath, lines)) {
    AddError(s, "Cannot read the library list " + listPath);
    return;
  }
  const std::string libraryDir = JoinPath(IncludeDir(s), "lowlevel");
  for (const std::string& raw : lines) {
    std::string name = Trim(raw);
    if (name.empty() || name[0] == '\'') continue;
    std::string path = JoinPath(libraryDir, name);
    if (IsListed(s, path)) continue;
    AddSourceFile(s, path, name);
    bool exists = FileExists(path);
    if (s.Verbose) s.console.PrintLine("          " + path + (exists ? ": found" : ": NOT FOUND!"));
    else if (!exists) s.console.PrintLine("Cannot read " + path);
  }
}

}  // namespace

std::string SourceFileOpenPath(const CompilerState& s, int row) {
  if (row == 1 && !s.SourcePath.empty()) return s.SourcePath;
  return s.SourceFiles(row, 1);
}

std::vector<std::string> ReadSourceLines(const CompilerState& s, int row) {
  std::vector<std::string> lines;
  if (!ReadTextLines(SourceFileOpenPath(s, row), lines)) return {};
  for (std::string& line : lines) {
    for (char& c : line)
      if (c == '\t' || c == '\r') c = ' ';
    line = Trim(line);
  }
  return lines;
}

bool IsLibraryFile(const CompilerState& s, int row) {
  if (row < 1 || row > s.SourceFileCount) return false;
  if (s.LibraryFileRows.size() <= static_cast<size_t>(row)) s.LibraryFileRows.resize(row + 1, -1);
  signed char& known = s.LibraryFileRows[row];
  if (known < 0) {
    const std::string folder = PathKey(IncludeDir(s));
    const std::string file = PathKey(SourceFileOpenPath(s, row));
    known = file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
            (file[folder.size()] == '/' || file[folder.size()] == '\\');
  }
  return known == 1;
}

std::string LibraryDataDir(const CompilerState& s) {
  return s.DataDir.empty() ? s.CompilerDir : s.DataDir;
}

void FindSourceFiles(CompilerState& s) {
  VerboseHeading(s, "Finding source files:");
  s.SourceFileCount = 1;
  s.SourceFiles(1, 1) = s.SourceFile;
  s.LibraryFileRows.clear();
  s.SourceFiles(1, 3) = s.SourcePath.empty() ? s.SourceFile : s.SourcePath;
  // Breadth first: each sweep scans the rows the previous sweep added. Every row is a
  // new file, so the sweeps end once no file names one that is not yet listed.
  int scanned = 0;
  while (scanned < s.SourceFileCount) {
    const int last = s.SourceFileCount;
    for (int row = scanned + 1; row <= last; row++) ScanForIncludes(s, row);
    scanned = last;
  }
  AddLibraryFiles(s);
}

}  // namespace kestrel
