/*
 * Keeps one temporary folder per process in a function-local static, so inputs written to the same
 * path replace each other from run to run.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

void RemoveScratchDir() {
  std::error_code ec;
  // The error_code overload reports failure without a filesystem exception, which would terminate
  // the process during exit.
  fs::remove_all(ScratchDir(), ec);
}

}  // namespace

const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::string pattern = (fs::temp_directory_path() / "kestrel-fuzz-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp needs a writable, null-terminated template, since it replaces the XXXXXX in place.
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    if (!made) std::abort();
    return std::string(made);
  }();
  // Registered after dir is built, so the handler runs before dir is destroyed and can still read
  // it.
  static const bool registered = [] { return std::atexit(RemoveScratchDir) == 0; }();
  (void)registered;
  return dir;
}

void WriteBytes(const std::string& path, const char* data, size_t size) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
}

void SplitAtMarker(const std::string& input, const std::string& marker, std::string& first,
                   std::string& rest) {
  const std::string line = "\n" + marker + "\n";
  size_t at = input.find(line);
  if (at == std::string::npos) {
    first = input;
    rest.clear();
    return;
  }
  // Keeps the newline before the marker: "a\n%%LKR\nb" gives "a\n" and "b".
  first = input.substr(0, at + 1);
  rest = input.substr(at + line.size());
}

}  // namespace fuzz
