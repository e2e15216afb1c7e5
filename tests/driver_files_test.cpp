#include "compiler/driver/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kestrel {
namespace {

// A file's lines end at CR, LF or CR LF, each end once; a last line without an end is
// a line when it holds text. The bytes inside a line stay as they are.
TEST(ReadTextLines, SplitsAtEveryLineEnd) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"\n\n", {"", ""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\tmovwf PORTB ;x\r\n", {"\tmovwf PORTB ;x"}},
      {std::string("n\0l\n", 4), {std::string("n\0l", 3)}},
  };
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kestrel-files-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "lines.bas").string();
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    std::vector<std::string> lines = {"left over"};
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
  std::vector<std::string> none;
  EXPECT_FALSE(ReadTextLines((dir / "missing.bas").string(), none));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kestrel
