/*
 * Covers the compiler's dealings with the host: paths, text files and child programs. Existence
 * checks, reading and deleting go through ResolvePath, which normalises separators and then
 * corrects letter case one component at a time. Writing only normalises separators, so a new file
 * gets its name as spelled. No state is kept between calls, so each lookup examines the disk
 * afresh.
 */
#include "compiler/driver/files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "compiler/driver/text.h"

namespace fs = std::filesystem;

namespace kestrel {

char PathSeparator() { return static_cast<char>(fs::path::preferred_separator); }

std::string NativeSeparators(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c == '\\' || c == '/') c = PathSeparator();
  return out;
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  // Without this case an empty directory would yield "/name", a path from the root.
  if (dir.empty()) return NativeSeparators(name);
  std::string d = NativeSeparators(dir);
  if (d.back() == PathSeparator()) return d + NativeSeparators(name);
  return d + PathSeparator() + NativeSeparators(name);
}

namespace {

// Looks for an entry of dir whose name equals name without regard to letter case;
// an exact match wins.
bool FindEntryNoCase(const fs::path& dir, const std::string& name, std::string& found) {
  std::error_code ec;
  if (fs::exists(dir / name, ec)) {
    found = name;
    return true;
  }
  std::string wanted = UCase(name);
  // A relative path starts with an empty dir, which the iterator cannot open, so "." stands in for
  // it.
  fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end;
  // Errors end the search through ec instead of throwing. If several entries differ only in case,
  // the first one listed wins, and the listing order is unspecified.
  for (; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (UCase(entry) == wanted) {
      found = entry;
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string native = NativeSeparators(path);
  if (native.empty()) return native;
  std::error_code ec;
  if (fs::exists(native, ec)) return native;
  fs::path input(native);
  // Rebuilds the path from its root. With src/main.bas on disk, "Src\MAIN.BAS" starts from an
  // empty result, grows to "src", then to "src/main.bas".
  fs::path result = input.root_path();
  fs::path rest = input.relative_path();
  for (const auto& part : rest) {
    std::string name = part.string();
    // Directory listings leave out "." and "..", and a trailing separator gives an empty
    // component, so these are copied unsearched.
    if (name.empty() || name == "." || name == "..") {
      result /= part;
      continue;
    }
    std::string found;
    if (!FindEntryNoCase(result, name, found)) return native;
    result /= found;
  }
  return result.string();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(ResolvePath(path), ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(ResolvePath(path), ec);
}

std::string CurrentDirectory() {
  std::error_code ec;
  std::string dir = fs::current_path(ec).string();
  return ec ? std::string(".") : dir;
}

std::string ExecutableDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::string();
  return exe.parent_path().string();
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  // A folder opens as a stream on some systems and then fails while reading.
  if (!FileExists(path)) return false;
  // Binary mode leaves the line ends untouched for the loop below.
  std::ifstream in(ResolvePath(path), std::ios::binary);
  if (!in) return false;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Lines end at CR, LF or CR LF; a last line without an end counts when it holds text.
  size_t start = 0;
  // "a\r\n\nb" gives "a", "" and "b": the LF after a CR is skipped, while the second LF ends an
  // empty line.
  for (size_t i = 0; i < content.size(); i++) {
    const char c = content[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(content, start, i - start);
    if (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') i++;
    start = i + 1;
  }
  if (start < content.size()) lines.emplace_back(content, start, content.size() - start);
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  return WriteTextLines(path, [&lines](const std::function<void(const std::string&)>& write) {
    for (const std::string& line : lines) write(line);
  });
}

bool WriteTextLines(const std::string& path, const LineProducer& produce) {
  std::string target = NativeSeparators(path);
  // The temporary file sits beside the target so that the rename stays within one file system; the
  // process id keeps concurrent compilers apart.
  std::string temp = target + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    produce([&out](const std::string& line) { out << line << "\r\n"; });
    // Flushing brings out errors still hidden in the buffer before the check; the enclosing block
    // then closes the stream ahead of the rename.
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  // Also false when there was nothing to delete.
  return fs::remove(ResolvePath(path), ec);
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Single quotes allow no escapes inside, so each quote closes the string, adds an escaped quote
  // and reopens it.
  for (char ch : text) quoted += (ch == '\'') ? std::string("'\\''") : std::string(1, ch);
  return quoted + "'";
}

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // "<=" lets a trailing empty entry count: "/bin:" has length 5, and start 5 yields "", meaning
  // the current directory.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = dirs.substr(start, end - start);
    const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    // Directories can pass the X_OK test too, hence the second check.
    if (access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate)) return candidate;
    start = end + 1;
  }
  return "";
}

int RunCapturingOutput(const std::string& command, std::string& output) {
  output.clear();
  // The shell interprets command, so file names in it need ShellQuoted first.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int status = pclose(pipe);
  // A command ended by a signal has no exit status and also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kestrel
