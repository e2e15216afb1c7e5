// The converter's own file access: DOS-style names found on a case-sensitive file
// system, text read with any line end and song.txt written with CR LF.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tuneconv/tuneconv.h"

namespace tuneconv {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// The entry of dir whose name matches name without regard to case; empty when none.
std::string FindEntry(const std::string& dir, const std::string& name) {
  DIR* handle = opendir(dir.empty() ? "." : dir.c_str());
  if (!handle) return "";
  std::string found;
  while (dirent* entry = readdir(handle)) {
    if (SameIgnoringCase(entry->d_name, name)) {
      found = entry->d_name;
      break;
    }
  }
  closedir(handle);
  return found;
}

// The path with "\" turned into "/" and every component that exists in another letter
// case replaced by its spelling on disk.
std::string ResolveIgnoringCase(const std::string& name) {
  std::string path = name;
  for (char& c : path)
    if (c == '\\') c = '/';
  if (Exists(path)) return path;
  std::string resolved;
  size_t start = 0;
  if (!path.empty() && path[0] == '/') {
    resolved = "/";
    start = 1;
  }
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (!part.empty()) {
      std::string dir = resolved.empty() ? "." : resolved;
      std::string entry = (part == "." || part == "..") ? part : FindEntry(dir, part);
      if (entry.empty()) return path;  // not there in any case: report the name as given
      if (!resolved.empty() && resolved.back() != '/') resolved += '/';
      resolved += entry;
    }
    start = end + 1;
  }
  return resolved;
}

}  // namespace

bool ReadInputFile(const std::string& name, std::vector<std::string>& lines, std::string& error) {
  std::string path = ResolveIgnoringCase(name);
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    error = "File not found: " + name;
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = "Cannot read " + name + ": it is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Cannot read " + name + ": " + std::strerror(errno);
    return false;
  }
  std::stringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    error = "Cannot read " + name;
    return false;
  }
  lines = SplitTextLines(content.str());
  return true;
}

std::vector<std::string> SplitTextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool WriteSongFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const std::string& line : lines) out << line << "\r\n";
    out.flush();
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::string OutputMessage(const std::string& currentDir, char separator) {
  return "Output in " + currentDir + separator + "song.txt";
}

}  // namespace tuneconv
