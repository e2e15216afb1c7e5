/*
 * Adapts one suite program to several chips by rewriting its text line by line. SuiteChipsOf gives
 * the chip names in upper case, and SuiteSourceForChip expects one of them in that form.
 * Directives and the chip line match in any letter case, after leading blanks.
 */
#include "tests/support/suiteprograms.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace bench {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(Upper(w));
  return words;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return Upper(text.substr(0, start.size())) == Upper(start);
}

std::string TrimLeft(const std::string& text) {
  size_t a = text.find_first_not_of(" \t");
  return a == std::string::npos ? "" : text.substr(a);
}

}  // namespace

std::vector<std::string> SuiteChipsOf(const std::string& source) {
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    std::string t = TrimLeft(line);
    if (StartsWith(t, "'@chips ")) return Words(t.substr(8));
  }
  return {};
}

// problem is only ever set here, not cleared, so the caller passes it in empty; a later problem
// replaces an earlier one.
std::string SuiteSourceForChip(const std::string& source, const std::string& chip, std::string& problem) {
  std::istringstream in(source);
  std::ostringstream out;
  std::string line;
  bool chipLineSeen = false;
  while (std::getline(in, line)) {
    std::string t = TrimLeft(line);
    if (StartsWith(t, "'@chips ")) continue;
    if (StartsWith(t, "'@on ")) {
      size_t colon = t.find(':');
      if (colon == std::string::npos) {
        problem = "an '@on line without a colon: " + t;
        continue;
      }
      // For 16F84, '@on 16F84 16F877: expect W = 1 becomes '@expect W = 1. The names are
      // upper-cased but chip is compared as given.
      std::vector<std::string> chips = Words(t.substr(5, colon - 5));
      if (std::find(chips.begin(), chips.end(), chip) != chips.end())
        out << "'@" << TrimLeft(t.substr(colon + 1)) << "\n";
      continue;
    }
    // Only the first chip line changes, keeping the text from its comma on: #chip 16F84, 4 becomes
    // #CHIP 16F877, 4 for 16F877.
    if (!chipLineSeen && StartsWith(t, "#chip ")) {
      size_t comma = t.find(',');
      out << "#CHIP " << chip << (comma == std::string::npos ? "" : t.substr(comma)) << "\n";
      chipLineSeen = true;
      continue;
    }
    out << line << "\n";
  }
  if (!chipLineSeen) problem = "the program has no #CHIP line";
  return out.str();
}

}  // namespace bench
