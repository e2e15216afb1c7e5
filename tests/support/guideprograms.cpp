/*
 * Scans a markdown guide line by line and turns its basic blocks into programs. GuideBlocks
 * carries the latest heading and a count from line to line, and stamps both on a block when its
 * fence opens. FramedGuideProgram then puts a chip line before a source that has none.
 */
#include "tests/support/guideprograms.h"

#include <fstream>
#include <regex>

namespace bench {

namespace {

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

bool HasChipLine(const std::string& source) {
  static const std::regex chip(R"((^|\n)[ \t]*#chip\b)", std::regex::icase);
  return std::regex_search(source, chip);
}

}  // namespace

std::vector<GuideBlock> GuideBlocks(const std::string& path) {
  std::vector<GuideBlock> blocks;
  std::ifstream in(path);
  std::string line, heading;
  int lineNumber = 0, number = 0;
  bool inBlock = false;
  GuideBlock current;
  while (std::getline(in, line)) {
    lineNumber++;
    // Only outside a block, since a program line such as #chip 16F84, 4 would also pass for a
    // heading.
    if (!inBlock && line.rfind("#", 0) == 0 && line.find(' ') != std::string::npos) {
      heading = line.substr(line.find(' ') + 1);
      number = 0;
    }
    if (!inBlock && Trimmed(line) == "```basic") {
      inBlock = true;
      current = GuideBlock{heading, ++number, lineNumber, ""};
    } else if (inBlock && Trimmed(line) == "```") {
      inBlock = false;
      // Stored at the closing fence, so a block still open at the end is dropped.
      blocks.push_back(current);
    } else if (inBlock) {
      current.source += line + "\n";
    }
  }
  return blocks;
}

std::string FramedGuideProgram(const std::string& source) {
  return HasChipLine(source) ? source : "#chip 16F84, 4\n" + source;
}

}  // namespace bench
